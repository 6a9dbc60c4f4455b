#include "presentation/features/calendar/widgets/calendar_day_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "data/repositories/connected_calendar_state.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/financial/financial_transactions_state.h"
#include "data/state/team/member_day_overrides_state.h"
#include "data/state/team/team_members_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/banners/info_banner.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/layout/day_schedule.h"
#include "presentation/features/calendar/layout/google_event_links.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/calendar_activity_opening.h"
#include "presentation/features/calendar/widgets/calendar_day_sections.h"
#include "presentation/features/calendar/widgets/calendar_period_bar.h"
#include "presentation/features/calendar/widgets/day_person_board.h"
#include "presentation/features/calendar/workload/daily_workload_strip.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QString relativeDayText(const QDate& day) {
    switch (day_schedule::relativeDay(day, Clock::instance().now().date())) {
        case day_schedule::RelativeDay::today:
            return uiText(&L::today, "Today");
        case day_schedule::RelativeDay::tomorrow:
            return uiText(&L::tomorrow, "Tomorrow");
        case day_schedule::RelativeDay::yesterday:
            return uiText(&L::yesterday, "Yesterday");
        case day_schedule::RelativeDay::none:
            break;
    }
    return {};
}

}  // namespace

CalendarDayView::CalendarDayView(state::ProviderContainer& container, QDate day, CalendarPeriodInputs inputs,
                                 std::function<void()> onCreate, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , day_(day)
    , inputs_(std::move(inputs))
    , onCreate_(std::move(onCreate))
    , watcher_(new state::Watcher(this))
    , offWatcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("calendarDayView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QLocale locale(uiTexts().locale().tag());
    auto* bar = new CalendarPeriodBar(
        locale.toString(day_, QStringLiteral("dddd, d MMMM yyyy")), inputs_.onPrevious, inputs_.onNext,
        inputs_.viewModeButton ? inputs_.viewModeButton(nullptr) : nullptr, this);
    const QString relative = relativeDayText(day_);
    if (!relative.isEmpty()) {
        auto* label = new QLabel(relative, bar);
        styleLabel(label, TextRole::labelLarge, QColor::fromRgb(HmFixed::kPaint), 700);
        bar->middle()->addWidget(label);
    }
    column->addWidget(bar);
    auto* body = new QWidget(this);
    stack_ = new QStackedLayout(body);
    stack_->addWidget(new AppLoader(40, {}, {}, body));
    content_ = new QWidget(body);
    new QVBoxLayout(content_);
    stack_->addWidget(content_);
    column->addWidget(body, 1);

    // Who is off: the company's members and the overrides of the day's week.
    const QString companyId = container_.read(currentCompanyIdProvider).value_or(QString());
    if (!companyId.isEmpty()) {
        auto redraw = [this](const auto&) {
            if (hasData_) showDay(shown_);
        };
        offWatcher_->watch(container_, teamMembersProvider(companyId), redraw, false);
        offWatcher_->watch(
            container_,
            memberDayOverridesProvider({companyId, calendar_day::key(calendar_day::mondayOf(day_))}), redraw,
            false);
    }
    // Outside events and due entries are left out while they load or after a failure; the last value stays.
    auto sideItems = [this](const auto&) {
        if (hasData_) showDay(shown_);
    };
    offWatcher_->watch(container_, googleCalendarEventsProvider()(dayEventRange()), sideItems, false);
    offWatcher_->watch(container_, financialTransactionsProvider(dayDueKey()), sideItems, false);
    watcher_->watch(
        container_, paintedCalendarDataProvider(dataKey()),
        [this](const state::AsyncValue<CalendarMap>& value) {
            if (value.hasValue() && !value.isLoading()) {
                shown_ = value.value();
                hasData_ = true;
                showDay(shown_);
            } else if (value.hasError() && !value.isLoading()) {
                clearLayoutLater(content_->layout());
                content_->layout()->addWidget(new ErrorState(
                    ErrorStateOptions{calendarLoadErrorTitle(), friendlyErrorMessage(value.error())},
                    content_));
                stack_->setCurrentWidget(content_);
            } else if (!hasData_) {
                stack_->setCurrentIndex(0);
            }
        });
}

CalendarDataKey CalendarDayView::dataKey() const {
    return CalendarDataKey{inputs_.assignedUserIds, day_, day_, inputs_.salespersonIds};
}

GoogleCalendarEventRange CalendarDayView::dayEventRange() const {
    return GoogleCalendarEventRange{calendar_day::key(day_), calendar_day::key(day_)};
}

FinancialTransactionsKey CalendarDayView::dayDueKey() const {
    FinancialTransactionsKey key;
    key.dueFrom = calendar_day::key(day_);
    key.dueTo = key.dueFrom;
    return key;
}

void CalendarDayView::reload() {
    container_.invalidate(calendarDataProvider(dataKey()));
}

QStringList CalendarDayView::membersOff() const {
    const QString companyId = container_.read(currentCompanyIdProvider).value_or(QString());
    if (companyId.isEmpty()) return {};
    const auto members = container_.read(teamMembersProvider(companyId));
    const auto overrides = container_.read(
        memberDayOverridesProvider({companyId, calendar_day::key(calendar_day::mondayOf(day_))}));
    if (!members.hasValue() || !overrides.hasValue()) return {};
    return day_schedule::membersOffOnDate(members.value(), overrides.value(), day_);
}

void CalendarDayView::showDay(const CalendarMap& calendar) {
    auto* column = static_cast<QVBoxLayout*>(content_->layout());
    clearLayoutLater(column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    QList<ScheduledActivity> activities;
    const auto entry = calendar.find(calendar_day::key(day_));
    if (entry != calendar.end()) activities = day_schedule::ofTypes(entry->second, inputs_.selectedTypeKeys);
    QList<GoogleCalendarEvent> events;
    if (const auto loaded = container_.read(googleCalendarEventsProvider()(dayEventRange()));
        loaded.hasValue())
        for (const GoogleCalendarEvent& event : loaded.value())
            if (event.startDate() == calendar_day::key(day_)) events.append(event);
    google_event_links::LinkedDay linked = google_event_links::dedupe(activities, events);
    activities = day_schedule::sortedByTime(std::move(linked.activities));
    QList<FinancialTransaction> due;
    if (const auto loaded = container_.read(financialTransactionsProvider(dayDueKey())); loaded.hasValue())
        for (const FinancialTransaction& item : loaded.value())
            if (calendar_day::civilDate(item.dueDate) == day_) due.append(item);
    const QSet<QString> conflicts = day_schedule::detectConflicts(activities);

    auto* pillHolder = new QWidget(content_);
    auto* pillRow = new QHBoxLayout(pillHolder);
    pillRow->setContentsMargins(16, 4, 16, 0);
    auto* pill = new QLabel(uiTexts().activitiesCount(int(activities.size())), pillHolder);
    pill->setObjectName(QStringLiteral("calendarDayCount"));
    pill->setStyleSheet(
        QStringLiteral("QLabel#calendarDayCount { background: %1; border-radius: 10px; padding: 2px 10px; }")
            .arg(hmColors(this)[u"surface-2"].name()));
    pillRow->addWidget(pill);
    auto* refresh = new QToolButton(pillHolder);
    refresh->setObjectName(QStringLiteral("calendarDayRefresh"));
    refresh->setText(QStringLiteral("\u21bb"));
    refresh->setAutoRaise(true);
    connect(refresh, &QToolButton::clicked, this, [this] { reload(); });
    pillRow->addWidget(refresh);
    pillRow->addStretch(1);
    column->addWidget(pillHolder);
    column->addWidget(new DailyWorkloadStrip(container_, activities, content_));

    const QStringList off = membersOff();
    if (!off.isEmpty()) {
        auto* banner =
            new InfoBanner(InfoBannerOptions{uiTexts().offOnThisDay(off.join(QStringLiteral(", "))),
                                             {},
                                             Glyph::beachAccess,
                                             InfoBannerType::error},
                           content_);
        banner->setContentsMargins(16, 0, 16, 0);
        column->addWidget(banner);
    }
    if (!conflicts.isEmpty()) {
        InfoBannerOptions options;
        options.message = uiText(&L::conflictDetected, "Time conflict detected!") + QLatin1Char(' ') +
                          QString::number(conflicts.size()) + QLatin1Char(' ') +
                          uiText(&L::overlappingActivities, "Overlapping activities");
        options.icon = Glyph::warningAmber;
        options.type = InfoBannerType::error;
        options.dismissalKey = QStringLiteral("calendar_time_conflict");
        auto* banner = new InfoBanner(options, content_);
        banner->setContentsMargins(16, 0, 16, 0);
        column->addWidget(banner);
    }
    if (!due.isEmpty()) column->addWidget(calendarDueTodaySection(due, content_));
    if (!linked.events.isEmpty()) column->addWidget(calendarGoogleEventsSection(linked.events, content_));
    if (activities.isEmpty()) {
        EmptyStateOptions empty;
        empty.icon = Glyph::event;
        empty.title = uiText(&L::noActivitiesScheduled, "No activities scheduled");
        if (onCreate_) {
            empty.actionLabel = uiText(&L::newActivity, "New Activity");
            empty.onAction = onCreate_;
        }
        column->addWidget(new EmptyState(empty, content_), 1);
    } else {
        QSet<QString> chosen(inputs_.assignedUserIds.begin(), inputs_.assignedUserIds.end());
        auto* scroll = new QScrollArea(content_);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(new DayPersonBoard(container_, activities, conflicts, chosen, scroll));
        column->addWidget(scroll, 1);
    }
    stack_->setCurrentWidget(content_);
}

}  // namespace hm
