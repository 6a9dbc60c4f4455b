#include "presentation/features/crew_time/time_off_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/datasources/time_api.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/time_l10n.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/features/crew_time/time_off_state.h"
#include "presentation/features/time_clock/time_clock_entries_section.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QString timeOffField(const Json& row, const char* key) {
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_number_integer()) return QString::number(it->get<qint64>());
    return QString::fromStdString(it->dump());
}

const Json* timeOffValue(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
}

}  // namespace

TimeOffScreen::TimeOffScreen(state::ProviderContainer& container, TimeOffRequestSheet::RangePicker picker,
                             QWidget* parent)
    : QWidget(parent), container_(container), picker_(std::move(picker)) {
    setObjectName(QStringLiteral("TimeOffScreen"));
    const AppLocalizations& t = uiTexts();
    const signin::AuthState auth = container_.read(authProvider);
    if (auth.user) {
        userId_ = auth.user->id;
        canDecide_ = auth.user->company && auth.user->company->hasPermission(QStringLiteral("team.edit"));
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(t.tcTimeOff(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    bar->addWidget(title, 1);
    auto* request = new QPushButton(t.tcRequest(), this);
    request->setObjectName(QStringLiteral("tc-timeoff-request"));
    request->setMinimumHeight(40);
    stylePunchButton(request, hmColors(this)[u"primary"], true);
    connect(request, &QPushButton::clicked, this, [this] { openRequestSheet(); });
    bar->addWidget(request);
    column->addLayout(bar);

    body_ = new QStackedWidget(this);
    body_->addWidget(new AppLoader(40, {}, {}, body_));
    auto* failure = new QLabel(body_);
    failure->setObjectName(QStringLiteral("timeOffFailure"));
    failure->setAlignment(Qt::AlignCenter);
    failure->setWordWrap(true);
    body_->addWidget(failure);
    auto* scroll = new QScrollArea(body_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    list_ = new QVBoxLayout(content);
    list_->setContentsMargins(0, 12, 0, 24);
    list_->setSpacing(10);
    scroll->setWidget(content);
    body_->addWidget(scroll);
    column->addWidget(body_, 1);

    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, timeOffProvider, [this](const auto&) { showData(); });
}

void TimeOffScreen::showData() {
    const auto value = container_.read(timeOffProvider);
    if (!value.hasValue()) {
        if (value.hasError()) {
            static_cast<QLabel*>(body_->widget(1))->setText(friendlyErrorMessage(value.error()));
            body_->setCurrentIndex(1);
        } else {
            body_->setCurrentIndex(0);
        }
        return;
    }
    body_->setCurrentIndex(2);
    clearLayoutLater(list_);
    const AppLocalizations& t = uiTexts();
    const TimeOffData& data = value.value();
    const Json& balance = data.balance.get();
    const Json* allowance = balance.is_object() ? timeOffValue(balance, "allowance_hours") : nullptr;
    const QString balanceText =
        !allowance || allowance->is_null()
            ? t.tcUsed(
                  time_off_text::hours(balance.is_object() ? timeOffValue(balance, "used_hours") : nullptr))
            : t.tcBalance(time_off_text::hours(timeOffValue(balance, "remaining_hours")),
                          time_off_text::hours(allowance));
    auto* balanceCard = new QLabel(balanceText);
    balanceCard->setObjectName(QStringLiteral("tc-timeoff-balance"));
    const HmColors& colors = hmColors(this);
    balanceCard->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid %2; border-radius: 12px; padding: 16px;")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    styleLabel(balanceCard, TextRole::titleMedium);
    list_->addWidget(balanceCard);
    if (data.rows.isEmpty()) {
        auto* none = new QLabel(t.tcNoRequests());
        none->setAlignment(Qt::AlignCenter);
        styleLabel(none, TextRole::bodyMedium, colors[u"muted"]);
        list_->addWidget(none);
    }
    for (const JsonValue& row : data.rows) list_->addWidget(requestCard(row));
    list_->addStretch(1);
}

QWidget* TimeOffScreen::requestCard(const JsonValue& value) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    const Json& row = value.get();
    const QString id = timeOffField(row, "id");
    const QString status = timeOffField(row, "status");
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("tc-timeoff-") + id);
    card->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
            .arg(card->objectName(), colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    auto* first = new QLabel(timeOffField(row, "user_name") + QStringLiteral(" · ") +
                                 TimeL10n::tcType(t, timeOffField(row, "type")) + QStringLiteral(" · ") +
                                 time_off_text::hours(timeOffValue(row, "hours")) + QStringLiteral(" h"),
                             card);
    first->setTextFormat(Qt::PlainText);
    styleLabel(first, TextRole::titleSmall);
    column->addWidget(first);
    auto* second =
        new QLabel(time_off_text::range(timeOffValue(row, "start_date"), timeOffValue(row, "end_date"),
                                        timeClockLocaleTag(container_)) +
                       QStringLiteral(" · ") + TimeL10n::tcStatus(t, status),
                   card);
    styleLabel(second, TextRole::bodyMedium, colors[u"muted"]);
    column->addWidget(second);
    const QString note = timeOffField(row, "note");
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, card);
        noteLabel->setTextFormat(Qt::PlainText);
        noteLabel->setWordWrap(true);
        column->addWidget(noteLabel);
    }
    if (status == u"pending") {
        const bool locked = busy_.contains(id);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        const auto add = [&](const QString& text, const QString& key, const QString& action,
                             const QColor& color, bool filled) {
            auto* button = new QPushButton(text, card);
            if (!key.isEmpty()) button->setObjectName(key);
            button->setMinimumHeight(56);
            button->setEnabled(!locked);
            stylePunchButton(button, color, filled);
            connect(button, &QPushButton::clicked, this, [this, id, action] { act(id, action); });
            buttons->addWidget(button);
        };
        if (canDecide_) {
            add(t.tcTimeOffApprove(), QStringLiteral("tc-timeoff-approve-") + id, QStringLiteral("approved"),
                colors[u"success"], true);
            add(t.tcTimeOffDeny(), QStringLiteral("tc-timeoff-deny-") + id, QStringLiteral("denied"),
                colors[u"danger"], false);
        }
        if (!userId_.isEmpty() && timeOffField(row, "user_id") == userId_)
            add(t.tcTimeOffCancel(), QStringLiteral("tc-timeoff-cancel-") + id, QStringLiteral("cancel"),
                colors[u"ink"], false);
        buttons->addStretch(1);
        column->addSpacing(8);
        column->addLayout(buttons);
    }
    return card;
}

QCoro::Task<void> TimeOffScreen::act(QString id, QString action) {
    // One decision per request at a time: a second tap would send a second, conflicting answer.
    if (busy_.contains(id)) co_return;
    QPointer<TimeOffScreen> self(this);
    busy_.insert(id);
    showData();
    bool done = false;
    try {
        const auto api = container_.read(timeApiProvider());
        if (action == u"cancel") {
            auto call = api->cancelTimeOff(id);
            co_await std::move(call);
        } else {
            auto call = api->decideTimeOff(id, action);
            co_await std::move(call);
        }
        done = true;
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
    if (!self) co_return;
    busy_.remove(id);
    if (done)
        container_.invalidate(timeOffProvider);
    else
        showData();
}

QCoro::Task<void> TimeOffScreen::openRequestSheet() {
    QPointer<TimeOffScreen> self(this);
    const bool sent = co_await TimeOffRequestSheet::show(this, container_, picker_);
    if (self && sent) container_.invalidate(timeOffProvider);
}

}  // namespace hm
