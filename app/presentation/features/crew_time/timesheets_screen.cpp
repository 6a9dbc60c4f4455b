#include "presentation/features/crew_time/timesheets_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "core/utils/date_format_context.h"
#include "data/datasources/time_api.h"
#include "data/json/json.h"
#include "l10n/time_l10n.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/crew_time/punch_button_look.h"
#include "presentation/features/crew_time/time_policy_sheet.h"
#include "presentation/features/crew_time/timesheet_card.h"
#include "presentation/features/time_clock/time_clock_entries_section.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kTimesheetChevronLeft = 0xe5cb;  // chevron_left

QToolButton* timesheetIconButton(char16_t glyph, int size, const QString& tip, const QString& key,
                                 QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(key);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(glyphIcon(glyph, size, hmColors(parent)[u"ink"]));
    button->setIconSize(QSize(size, size));
    return button;
}

QString timesheetWeekDay(const QDate& day, const QString& localeTag) {
    return date_text::withSkeleton(QDateTime(day, QTime(0, 0)), localeTag, QStringLiteral("MMMd"));
}

}  // namespace

TimesheetsScreen::TimesheetsScreen(state::ProviderContainer& container, Hooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("TimesheetsScreen"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    // The last completed week: the Monday before this week's, counted in calendar days.
    weekStart_ =
        calendar_day::addDays(calendar_day::mondayOf(Clock::instance().now().toLocalTime().date()), -7);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(8);
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(t.tcTimesheets(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    bar->addWidget(title, 1);
    auto* rules = timesheetIconButton(Glyph::tune, 24, t.tcRules(), QStringLiteral("tc-rules"), this);
    connect(rules, &QToolButton::clicked, this, [this] { openRules(); });
    bar->addWidget(rules);
    auto* exportButton =
        timesheetIconButton(Glyph::download, 24, t.tcExport(), QStringLiteral("tc-export"), this);
    connect(exportButton, &QToolButton::clicked, this, [this] {
        if (hooks_.push) hooks_.push(QStringLiteral("/settings/payroll-export"));
    });
    bar->addWidget(exportButton);
    column->addLayout(bar);

    auto* weekRow = new QHBoxLayout;
    auto* previous =
        timesheetIconButton(kTimesheetChevronLeft, 32, t.tcPrevWeek(), QStringLiteral("tc-week-prev"), this);
    connect(previous, &QToolButton::clicked, this, [this] { move(-1); });
    weekRow->addWidget(previous);
    weekLabel_ = new QLabel(this);
    weekLabel_->setObjectName(QStringLiteral("tc-week"));
    weekLabel_->setAlignment(Qt::AlignCenter);
    styleLabel(weekLabel_, TextRole::titleMedium);
    weekRow->addWidget(weekLabel_, 1);
    auto* next =
        timesheetIconButton(Glyph::chevronRight, 32, t.tcNextWeek(), QStringLiteral("tc-week-next"), this);
    connect(next, &QToolButton::clicked, this, [this] { move(1); });
    weekRow->addWidget(next);
    column->addLayout(weekRow);
    ruleLine_ = new QLabel(this);
    ruleLine_->setObjectName(QStringLiteral("tc-rule-line"));
    ruleLine_->setAlignment(Qt::AlignCenter);
    ruleLine_->setWordWrap(true);
    styleLabel(ruleLine_, TextRole::bodySmall, colors[u"muted"]);
    column->addWidget(ruleLine_);

    body_ = new QStackedWidget(this);
    failure_ = new QLabel(body_);
    failure_->setObjectName(QStringLiteral("tc-sheets-failure"));
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setWordWrap(true);
    body_->addWidget(failure_);
    body_->addWidget(new AppLoader(40, {}, {}, body_));
    auto* scroll = new QScrollArea(body_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    list_ = new QVBoxLayout(content);
    list_->setContentsMargins(0, 4, 0, 24);
    list_->setSpacing(12);
    scroll->setWidget(content);
    body_->addWidget(scroll);
    auto* nobody = new QLabel(t.tcNobodyThisWeek(), body_);
    nobody->setAlignment(Qt::AlignCenter);
    styleLabel(nobody, TextRole::bodyLarge, colors[u"muted"]);
    body_->addWidget(nobody);
    column->addWidget(body_, 1);

    approveSelected_ = new QPushButton(this);
    approveSelected_->setObjectName(QStringLiteral("tc-approve-selected"));
    approveSelected_->setIcon(glyphIcon(Glyph::checkCircle, 20, Qt::white));
    approveSelected_->setMinimumHeight(48);
    stylePunchButton(approveSelected_, colors[u"primary"], true);
    connect(approveSelected_, &QPushButton::clicked, this, [this] { approve(selection_); });
    column->addWidget(approveSelected_, 0, Qt::AlignRight);

    // The desktop's stand-in for pulling the list down.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    connect(refresh, &QShortcut::activated, this, [this] {
        if (!error_) load();
    });
    rebuild();
    load();
}

void TimesheetsScreen::rebuild() {
    const AppLocalizations& t = uiTexts();
    const QString language = t.locale().languageCode;
    const QString localeTag = timeClockLocaleTag(container_);
    weekLabel_->setText(t.tcWeek(timesheetWeekDay(weekStart_, localeTag),
                                 timesheetWeekDay(calendar_day::addDays(weekStart_, 6), localeTag)));
    approveSelected_->setVisible(!selection_.isEmpty());
    approveSelected_->setEnabled(!busy_);
    approveSelected_->setText(t.tcApproveN(QString::number(selection_.size())));
    const Json* answer = data_ ? &data_->get() : nullptr;
    if (answer && answer->is_object()) {
        const auto state = answer->find("overtime_state");
        std::optional<QString> overtimeState;
        if (state != answer->end() && state->is_string())
            overtimeState = QString::fromStdString(state->get<std::string>());
        QString rule = TimeL10n::tcOvertimeRule(t, overtimeState);
        const auto approval = answer->find("approval_required");
        if (approval != answer->end() && approval->is_boolean() && approval->get<bool>())
            rule += u' ' + t.tcApprovalOn();
        ruleLine_->setText(rule);
        ruleLine_->show();
    } else {
        ruleLine_->hide();
    }
    if (error_) {
        failure_->setText(friendlyErrorMessage(error_));
        body_->setCurrentIndex(0);
        return;
    }
    if (!answer) {
        body_->setCurrentIndex(1);
        return;
    }
    QList<TimesheetRow> rows;
    const auto sheets = answer->is_object() ? answer->find("sheets") : answer->end();
    if (answer->is_object() && sheets != answer->end() && sheets->is_array())
        for (const Json& sheet : *sheets) rows.append(TimesheetRow(JsonValue(sheet)));
    if (rows.isEmpty()) {
        body_->setCurrentIndex(3);
        return;
    }
    body_->setCurrentIndex(2);
    clearLayoutLater(list_);
    for (const TimesheetRow& row : rows) {
        const qint64 id = row.userId();
        TimesheetCard::Actions actions;
        actions.select = [this, id](bool on) { setSelected(id, on); };
        if (!busy_) actions.approve = [this, id] { approve({id}); };
        actions.reopen = [this, id] { reopen(id); };
        list_->addWidget(new TimesheetCard(row, selection_.contains(id), language, actions));
    }
    list_->addStretch(1);
}

void TimesheetsScreen::setSelected(qint64 userId, bool selected) {
    if (selected && !selection_.contains(userId)) selection_.append(userId);
    if (!selected) selection_.removeAll(userId);
    const AppLocalizations& t = uiTexts();
    approveSelected_->setVisible(!selection_.isEmpty());
    approveSelected_->setText(t.tcApproveN(QString::number(selection_.size())));
}

void TimesheetsScreen::move(int delta) {
    weekStart_ = calendar_day::addDays(weekStart_, 7 * qint64(delta));
    selection_.clear();
    data_.reset();
    load();
}

QCoro::Task<void> TimesheetsScreen::load() {
    QPointer<TimesheetsScreen> self(this);
    const quint64 generation = ++loadGeneration_;
    error_ = nullptr;
    rebuild();
    try {
        const auto api = container_.read(timeApiProvider());
        auto call = api->timesheets(weekStart_);
        Json answer = co_await std::move(call);
        if (!self || generation != loadGeneration_) co_return;
        data_ = JsonValue(std::move(answer));
    } catch (...) {
        if (!self || generation != loadGeneration_) co_return;
        error_ = std::current_exception();
    }
    rebuild();
}

QCoro::Task<void> TimesheetsScreen::approve(QList<qint64> userIds) {
    if (busy_ || userIds.isEmpty()) co_return;
    QPointer<TimesheetsScreen> self(this);
    busy_ = true;
    rebuild();
    try {
        const auto api = container_.read(timeApiProvider());
        auto call = api->approve(TimeApi::ymd(weekStart_), userIds);
        const Json answer = co_await std::move(call);
        QStringList refused;
        const auto found = answer.is_object() ? answer.find("refused") : answer.end();
        if (answer.is_object() && found != answer.end() && found->is_object())
            for (const auto& [key, reason] : found->items())
                refused.append(reason.is_string() ? QString::fromStdString(reason.get<std::string>())
                                                  : QString::fromStdString(reason.dump()));
        if (self && !refused.isEmpty()) SnackBarHelper::showError(this, refused.join(u'\n'));
        if (self) {
            selection_.clear();
            auto reload = load();
            co_await std::move(reload);
        }
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
    if (!self) co_return;
    busy_ = false;
    rebuild();
}

QCoro::Task<void> TimesheetsScreen::reopen(qint64 userId) {
    QPointer<TimesheetsScreen> self(this);
    try {
        const auto api = container_.read(timeApiProvider());
        auto call = api->reopen(TimeApi::ymd(weekStart_), userId);
        co_await std::move(call);
        if (!self) co_return;
        auto reload = load();
        co_await std::move(reload);
    } catch (...) {
        if (self) SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
}

QCoro::Task<void> TimesheetsScreen::openRules() {
    QPointer<TimesheetsScreen> self(this);
    if (hooks_.openRules) {
        auto sheet = hooks_.openRules(this);
        co_await std::move(sheet);
    } else {
        auto sheet = TimePolicySheet::show(this, container_);
        co_await std::move(sheet);
    }
    if (!self) co_return;
    auto reload = load();
    co_await std::move(reload);
}

}  // namespace hm
