#include "presentation/features/crew_time/crew_clock_screen.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors/app_exception.h"
#include "core/services/location_service.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/datasources/time_api.h"
#include "data/json/json.h"
#include "l10n/time_l10n.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr QRgb kCrewWorkingColor = 0xFF388E3C;
constexpr QRgb kCrewRestingColor = 0xFFEF6C00;
constexpr std::chrono::milliseconds kCrewFixLimit{8000};

QColor crewStatusColor(const QString& status, const HmColors& colors) {
    if (status == u"checked_in") return QColor::fromRgba(kCrewWorkingColor);
    if (status == u"on_break") return QColor::fromRgba(kCrewRestingColor);
    return colors[u"line"];
}

}  // namespace

CrewClockScreen::Hooks CrewClockScreen::Hooks::defaults() {
    Hooks hooks;
    hooks.position = []() -> QCoro::Task<std::optional<DevicePosition>> {
        LocationService& service = LocationService::instance();
        if (!isLocationGranted(co_await service.checkPermission())) co_return std::nullopt;
        co_return co_await service.currentPosition(kCrewFixLimit);
    };
    hooks.pickJob = [](QWidget* view, QList<NearbyJob> jobs) { return PunchDialogs::pickJob(view, jobs); };
    hooks.askInjury = [](QWidget* view, QString name) { return PunchDialogs::askInjury(view, name); };
    return hooks;
}

CrewClockScreen::CrewClockScreen(state::ProviderContainer& container, Hooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("CrewClockScreen"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    auto* title = new QLabel(t.tcCrewClock(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title);

    body_ = new QStackedWidget(this);
    body_->addWidget(new AppLoader(40, {}, {}, body_));
    failure_ = new QLabel(body_);
    failure_->setObjectName(QStringLiteral("tc-crew-failure"));
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setWordWrap(true);
    body_->addWidget(failure_);
    auto* nobody = new QLabel(t.tcNobody(), body_);
    nobody->setAlignment(Qt::AlignCenter);
    nobody->setWordWrap(true);
    styleLabel(nobody, TextRole::bodyLarge, colors[u"muted"]);
    body_->addWidget(nobody);

    auto* content = new QWidget(body_);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 8, 0, 0);
    all_ = new QCheckBox(t.tcSelectAll(), content);
    all_->setObjectName(QStringLiteral("tc-crew-all"));
    all_->setMinimumHeight(40);
    connect(all_, &QCheckBox::clicked, this, [this](bool checked) { selectAll(checked); });
    contentColumn->addWidget(all_);
    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(colors[u"line"].name()));
    contentColumn->addWidget(divider);
    auto* scroll = new QScrollArea(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget(scroll);
    list_ = new QVBoxLayout(rows);
    list_->setContentsMargins(0, 4, 0, 4);
    list_->setSpacing(2);
    scroll->setWidget(rows);
    contentColumn->addWidget(scroll, 1);
    actions_ = new QWidget(content);
    actions_->setObjectName(QStringLiteral("tc-crew-actions"));
    actionLayout_ = new WrapLayout(actions_, 8, 8);
    actionLayout_->setContentsMargins(0, 12, 0, 0);
    contentColumn->addWidget(actions_);
    body_->addWidget(content);
    column->addWidget(body_, 1);

    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, crewListProvider, [this](const auto&) { showData(); });
}

void CrewClockScreen::showData() {
    const auto value = container_.read(crewListProvider);
    if (!value.hasValue()) {
        if (value.hasError()) {
            failure_->setText(friendlyErrorMessage(value.error()));
            body_->setCurrentIndex(1);
        } else {
            body_->setCurrentIndex(0);
        }
        return;
    }
    crew_ = value.value();
    // Someone who left the crew cannot be punched from here any more.
    selection_.removeIf([this](qint64 id) {
        return std::none_of(crew_.begin(), crew_.end(), [id](const CrewMember& m) { return m.userId == id; });
    });
    if (crew_.isEmpty()) {
        body_->setCurrentIndex(2);
        return;
    }
    body_->setCurrentIndex(3);
    clearLayoutLater(list_);
    for (const CrewMember& member : crew_) list_->addWidget(personRow(member));
    list_->addStretch(1);
    refreshSelection();
}

QWidget* CrewClockScreen::personRow(const CrewMember& member) {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    auto* row = new QPushButton;
    row->setObjectName(QStringLiteral("tc-crew-%1").arg(member.userId));
    row->setCheckable(true);
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(60);
    row->setStyleSheet(QStringLiteral("QPushButton { text-align: left; background: %1; border: 1px solid %2;"
                                      " border-radius: 10px; } QPushButton:hover { border-color: %3; }"
                                      " QPushButton:checked { background: %4; border-color: %3; }")
                           .arg(colors[u"surface"].name(), colors[u"line"].name(), colors[u"primary"].name(),
                                colors[u"signal-soft"].name()));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 6, 12, 6);
    line->setSpacing(12);
    auto* tick = new QCheckBox(row);
    tick->setFocusPolicy(Qt::NoFocus);
    line->addWidget(tick);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new QLabel(member.name, row);
    name->setTextFormat(Qt::PlainText);
    styleLabel(name, TextRole::bodyLarge, colors[u"ink"], QFont::DemiBold);
    texts->addWidget(name);
    QStringList parts{TimeL10n::tcCrewStatus(t, member.status)};
    if (!member.projectTitle.isEmpty()) parts.append(member.projectTitle);
    if (!member.trade.isEmpty()) parts.append(member.trade);
    auto* subtitle = new QLabel(parts.join(QStringLiteral(" · ")), row);
    subtitle->setTextFormat(Qt::PlainText);
    styleLabel(subtitle, TextRole::bodySmall, colors[u"muted"]);
    texts->addWidget(subtitle);
    line->addLayout(texts, 1);
    auto* dot = new QLabel(row);
    dot->setFixedSize(14, 14);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 7px;")
                           .arg(crewStatusColor(member.status, colors).name()));
    line->addWidget(dot);
    for (QWidget* child : row->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    const qint64 id = member.userId;
    connect(row, &QPushButton::toggled, tick, &QCheckBox::setChecked);
    connect(row, &QPushButton::clicked, this, [this, id](bool checked) { setSelected(id, checked); });
    return row;
}

void CrewClockScreen::setSelected(qint64 userId, bool selected) {
    if (selected && !selection_.contains(userId)) selection_.append(userId);
    if (!selected) selection_.removeAll(userId);
    refreshSelection();
}

void CrewClockScreen::selectAll(bool all) {
    selection_.clear();
    if (all)
        for (const CrewMember& member : crew_) selection_.append(member.userId);
    refreshSelection();
}

void CrewClockScreen::refreshSelection() {
    {
        const QSignalBlocker block(all_);
        all_->setChecked(!crew_.isEmpty() && selection_.size() == crew_.size());
    }
    for (const CrewMember& member : crew_) {
        const QString key = QStringLiteral("tc-crew-%1").arg(member.userId);
        for (auto* row : findChildren<QPushButton*>(key)) row->setChecked(selection_.contains(member.userId));
    }
    refreshActions();
}

void CrewClockScreen::refreshActions() {
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    while (QLayoutItem* item = actionLayout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    if (selection_.isEmpty()) {
        auto* hint = new QLabel(t.tcPickPeople(), actions_);
        styleLabel(hint, TextRole::bodyMedium, colors[u"muted"]);
        actionLayout_->addWidget(hint);
        return;
    }
    const CrewActionCounts counts = CrewActionCounts::of(crew_, selection_);
    const auto add = [&](int count, const QString& text, const char* key, const QString& action, bool filled,
                         const QColor& color) {
        if (count <= 0) return;
        auto* button = new QPushButton(text, actions_);
        button->setObjectName(QString::fromLatin1(key));
        button->setMinimumHeight(56);
        button->setMinimumWidth(140);
        button->setEnabled(!busy_);
        stylePunchButton(button, color, filled);
        connect(button, &QPushButton::clicked, this, [this, action] { run(action); });
        actionLayout_->addWidget(button);
    };
    const QColor primary = colors[u"primary"];
    const int onShift = counts.working + counts.resting;
    add(counts.out, t.tcClockInN(QString::number(counts.out)), "tc-crew-in", QStringLiteral("check-in"), true,
        QColor::fromRgba(kCrewWorkingColor));
    add(onShift, t.tcSwitchN(QString::number(onShift)), "tc-crew-switch", QStringLiteral("switch"), false,
        primary);
    add(counts.working, t.tcBreakN(QString::number(counts.working)), "tc-crew-break",
        QStringLiteral("start-break"), false, QColor::fromRgba(kCrewRestingColor));
    add(counts.resting, t.tcEndBreakN(QString::number(counts.resting)), "tc-crew-endbreak",
        QStringLiteral("end-break"), false, primary);
    add(onShift, t.tcClockOutN(QString::number(onShift)), "tc-crew-out", QStringLiteral("check-out"), true,
        colors[u"danger"]);
}

QCoro::Task<std::optional<Json>> CrewClockScreen::jobFields() {
    QPointer<CrewClockScreen> self(this);
    std::optional<DevicePosition> fix;
    if (hooks_.position) {
        auto locate = hooks_.position();
        fix = co_await std::move(locate);
    }
    if (!self) co_return std::nullopt;
    const auto api = container_.read(timeApiProvider());
    auto nearby = api->nearbyJobs(fix ? std::optional(fix->latitude) : std::nullopt,
                                  fix ? std::optional(fix->longitude) : std::nullopt,
                                  fix ? std::optional(fix->accuracy) : std::nullopt);
    const QList<NearbyJob> jobs = co_await std::move(nearby);
    if (!self) co_return std::nullopt;
    auto pick = hooks_.pickJob(this, jobs);
    const std::optional<JobChoice> choice = co_await std::move(pick);
    if (!self || !choice) co_return std::nullopt;
    Json fields = Json::object();
    if (choice->projectId) fields["project_id"] = choice->projectId->toStdString();
    if (choice->outsideReason) fields["outside_fence_reason"] = choice->outsideReason->toStdString();
    if (fix) {
        fields["latitude"] = fix->latitude;
        fields["longitude"] = fix->longitude;
        fields["accuracy"] = fix->accuracy;
    }
    co_return fields;
}

QCoro::Task<void> CrewClockScreen::run(QString action) {
    if (busy_ || selection_.isEmpty()) co_return;
    QPointer<CrewClockScreen> self(this);
    const AppLocalizations& t = uiTexts();
    const QList<qint64> ids = selection_;
    const QList<CrewMember> crew = crew_;
    Json body = Json::object();
    body["user_ids"] = Json::array();
    for (qint64 id : ids) body["user_ids"].push_back(id);
    bool sending = false;
    try {
        if (action == u"check-in" || action == u"switch") {
            auto ask = jobFields();
            const std::optional<Json> fields = co_await std::move(ask);
            if (!self || !fields) co_return;
            for (const auto& [key, value] : fields->items()) body[key] = value;
        } else if (action == u"check-out") {
            Json injuries = Json::object();
            for (const CrewMember& member : crew) {
                if (!ids.contains(member.userId)) continue;
                auto ask = hooks_.askInjury(this, member.name);
                const std::optional<PunchFields> answer = co_await std::move(ask);
                if (!self || !answer) co_return;
                Json fields = Json::object();
                for (const auto& [key, value] : *answer) fields[key.toStdString()] = value.toStdString();
                injuries[QString::number(member.userId).toStdString()] = fields;
            }
            body["injuries"] = injuries;
        }
        busy_ = true;
        sending = true;
        refreshActions();
        const auto api = container_.read(timeApiProvider());
        QString message;
        if (action == u"switch") {
            auto call = api->switchJob(body);
            const std::optional<TimeApi::CrewResult> result = co_await std::move(call);
            // The backend's own counts: someone off the clock is not moved, and must not read as done. An
            // answer without counts accepted the switch for everyone sent.
            message = result ? TimeL10n::tcCrewDone(t, result->done, result->skipped)
                             : TimeL10n::tcCrewDone(t, int(ids.size()), 0);
        } else {
            auto call = api->crew(action, body);
            const TimeApi::CrewResult result = co_await std::move(call);
            message = TimeL10n::tcCrewDone(t, result.done, result.skipped);
        }
        if (self) {
            SnackBarHelper::showSuccess(this, message);
            selection_.clear();
            busy_ = false;
            refreshSelection();
            container_.invalidate(crewListProvider);
        }
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
    if (self && sending && busy_) {
        busy_ = false;
        refreshActions();
    }
}

}  // namespace hm
