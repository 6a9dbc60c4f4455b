#include "presentation/features/calendar/widgets/calendar_week_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "data/repositories/connected_calendar_state.h"
#include "data/state/financial/financial_transactions_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/layout/day_schedule.h"
#include "presentation/features/calendar/layout/google_event_links.h"
#include "presentation/features/calendar/layout/time_grid_geometry.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/activity_card.h"
#include "presentation/features/calendar/widgets/all_day_strip.h"
#include "presentation/features/calendar/widgets/calendar_activity_opening.h"
#include "presentation/features/calendar/widgets/calendar_period_bar.h"
#include "presentation/features/calendar/widgets/calendar_reschedule_flow.h"
#include "presentation/features/calendar/widgets/time_grid_canvas.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// The drop's flow shows its own messages; the hovered cell keeps its highlight until it ends.
QCoro::Task<> finishAllDayDrop(QPointer<CalendarWeekView> view, state::ProviderContainer& container,
                               ScheduledActivity activity, QDate day, bool clearTime) {
    auto flow = applyCalendarActivityReschedule(view, container, activity,
                                                CalendarRescheduleRequest{day, std::nullopt, clearTime});
    co_await std::move(flow);
    if (view) view->allDayStrip()->clearHover();
}

using L = AppLocalizations;
constexpr int kWeekHeaderHeight = 44;

QLocale weekViewLocale() {
    return QLocale(uiTexts().locale().tag());
}

QString weekWindowTitle(const QDate& first, const QDate& last) {
    const QLocale locale = weekViewLocale();
    if (first == last) return locale.toString(first, QStringLiteral("ddd, d MMM yyyy"));
    return locale.toString(first, QStringLiteral("d MMM")) + QStringLiteral(" - ") +
           locale.toString(last, QStringLiteral("d MMM yyyy"));
}

}  // namespace

CalendarWeekView::CalendarWeekView(state::ProviderContainer& container, QDate weekStart,
                                   CalendarPeriodInputs inputs, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , weekStart_(weekStart)
    , inputs_(std::move(inputs))
    , watcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("calendarWeekView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    bar_ = new CalendarPeriodBar(
        weekWindowTitle(weekStart_, calendar_day::addDays(weekStart_, 6)), [this] { previous(); },
        [this] { next(); }, inputs_.viewModeButton ? inputs_.viewModeButton(nullptr) : nullptr, this);
    column->addWidget(bar_);
    auto* body = new QWidget(this);
    stack_ = new QStackedLayout(body);
    stack_->addWidget(new AppLoader(40, {}, {}, body));
    errorHolder_ = new QWidget(body);
    new QVBoxLayout(errorHolder_);
    stack_->addWidget(errorHolder_);

    viewport_ = new QWidget(body);
    viewport_->setObjectName(QStringLiteral("calendarWeekViewport"));
    viewport_->installEventFilter(this);
    content_ = new QWidget(viewport_);
    auto* contentColumn = new QVBoxLayout(content_);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    dayHeaders_ = new QWidget(content_);
    dayHeaders_->setFixedHeight(kWeekHeaderHeight);
    contentColumn->addWidget(dayHeaders_);
    untimedStrip_ = new QScrollArea(content_);
    untimedStrip_->setObjectName(QStringLiteral("calendarAllDayBand"));
    untimedStrip_->setFrameShape(QFrame::NoFrame);
    untimedStrip_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    allDay_ = new AllDayStrip(
        container_,
        AllDayStrip::Hooks{
            [this](const ScheduledActivity& activity) { openCalendarQuickView(this, container_, activity); },
            [this](const ScheduledActivity& activity, QDate day, bool clearTime) {
                dropOnAllDay(activity, day, clearTime);
            }},
        untimedStrip_);
    untimedStrip_->setWidget(allDay_);
    contentColumn->addWidget(untimedStrip_, 0);
    gridScroll_ = new QScrollArea(content_);
    gridScroll_->setFrameShape(QFrame::NoFrame);
    gridScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The days fill the width exactly; the wheel scrolls the hours.
    gridScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_ = new TimeGridCanvas(
        container_,
        TimeGridCanvas::Hooks{
            [this](const ScheduledActivity& activity) { openCalendarQuickView(this, container_, activity); },
            [this](const ScheduledActivity& activity, QDate day, QString time) {
                rescheduleCalendarActivity(this, container_, activity, day, time);
            },
            [this](const ScheduledActivity& activity, int minutes) {
                saveCalendarActivityDuration(this, container_, activity, minutes);
            },
            [this](QDate day, const QList<ScheduledActivity>& hidden) {
                showHiddenActivities(this, day, hidden);
            }},
        gridScroll_);
    gridScroll_->setWidget(grid_);
    contentColumn->addWidget(gridScroll_, 1);
    emptyCard_ = new QLabel(viewport_);
    emptyCard_->setObjectName(QStringLiteral("calendar-week-empty"));
    emptyCard_->setAttribute(Qt::WA_TransparentForMouseEvents);
    emptyCard_->setAlignment(Qt::AlignCenter);
    emptyCard_->setTextFormat(Qt::PlainText);
    emptyCard_->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 12px;"
                       " padding: 16px 24px; color: %3; }")
            .arg(hmColors(this)[u"surface"].name(), hmColors(this)[u"line"].name(),
                 hmColors(this)[u"muted"].name()));
    QString emptyText = uiText(&L::noActivitiesScheduled, "No activities scheduled");
    if (inputs_.canManage)
        emptyText += QLatin1Char('\n') + uiText(&L::calendarEmptyWeekHint, "Tap + Activity to schedule one.");
    emptyCard_->setText(emptyText);
    emptyCard_->hide();
    stack_->addWidget(viewport_);
    column->addWidget(body, 1);

    watcher_->watch(
        container_, paintedCalendarDataProvider(dataKey()),
        [this](const state::AsyncValue<CalendarMap>& value) {
            if (value.hasValue() && !value.isLoading()) {
                showData(value.value());
            } else if (value.hasError() && !value.isLoading()) {
                delete errorHolder_->layout();
                qDeleteAll(errorHolder_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
                auto* layout = new QVBoxLayout(errorHolder_);
                layout->addWidget(new ErrorState(
                    ErrorStateOptions{calendarLoadErrorTitle(), friendlyErrorMessage(value.error())},
                    errorHolder_));
                stack_->setCurrentWidget(errorHolder_);
            } else if (!hasData_) {
                stack_->setCurrentIndex(0);
            }
        });
    // Outside events and due ledger entries never hold the week back: a failure or a slow answer only
    // leaves them out, and the last value stays while they reload.
    const QString startKey = calendar_day::key(weekStart_);
    const QString endKey = calendar_day::key(calendar_day::addDays(weekStart_, 6));
    auto sideItemsChanged = [this] {
        const auto events = container_.read(googleCalendarEventsProvider()(GoogleCalendarEventRange{
            calendar_day::key(weekStart_), calendar_day::key(calendar_day::addDays(weekStart_, 6))}));
        const auto due = container_.read(financialTransactionsProvider(weekDueKey()));
        googleEvents_ = events.hasValue()
                            ? QList<GoogleCalendarEvent>(events.value().begin(), events.value().end())
                            : QList<GoogleCalendarEvent>();
        dueItems_ = due.hasValue() ? due.value() : QList<FinancialTransaction>();
        sideItemsLoading_ = events.isLoading() || due.isLoading();
        if (hasData_) buildDays();
    };
    watcher_->watch(container_, googleCalendarEventsProvider()(GoogleCalendarEventRange{startKey, endKey}),
                    [sideItemsChanged](const auto&) { sideItemsChanged(); });
    watcher_->watch(container_, financialTransactionsProvider(weekDueKey()),
                    [sideItemsChanged](const auto&) { sideItemsChanged(); });
}

FinancialTransactionsKey CalendarWeekView::weekDueKey() const {
    FinancialTransactionsKey key;
    key.dueFrom = calendar_day::key(weekStart_);
    key.dueTo = calendar_day::key(calendar_day::addDays(weekStart_, 6));
    key.perPage = 100;
    return key;
}

CalendarDataKey CalendarWeekView::dataKey() const {
    return CalendarDataKey{inputs_.assignedUserIds, weekStart_, calendar_day::addDays(weekStart_, 6),
                           inputs_.salespersonIds};
}

void CalendarWeekView::showData(const CalendarMap& calendar) {
    calendar_ = calendar;
    hasData_ = true;
    buildDays();
}

void CalendarWeekView::buildDays() {
    const QDate today = Clock::instance().now().date();
    days_.clear();
    for (int i = 0; i < 7; ++i) {
        CalendarDayRecord day;
        day.date = calendar_day::addDays(weekStart_, i);
        const QString key = calendar_day::key(day.date);
        QList<ScheduledActivity> activities;
        const auto entry = calendar_.find(key);
        if (entry != calendar_.end())
            activities = day_schedule::ofTypes(entry->second, inputs_.selectedTypeKeys);
        QList<GoogleCalendarEvent> events;
        for (const GoogleCalendarEvent& event : googleEvents_)
            if (event.startDate() == key) events.append(event);
        google_event_links::LinkedDay linked = google_event_links::dedupe(activities, events);
        day.activities = std::move(linked.activities);
        day.googleEvents = std::move(linked.events);
        for (const FinancialTransaction& item : dueItems_)
            if (calendar_day::civilDate(item.dueDate) == day.date) day.financialTransactions.append(item);
        day.isToday = day.date == today;
        days_.append(day);
    }
    stack_->setCurrentWidget(viewport_);
    relayout();
}

void CalendarWeekView::dropOnAllDay(const ScheduledActivity& activity, QDate day, bool clearTime) {
    finishAllDayDrop(QPointer<CalendarWeekView>(this), container_, activity, day, clearTime);
}

bool CalendarWeekView::eventFilter(QObject* watched, QEvent* event) {
    // After the event: a relayout replaces widgets, and the resize may come from one of them being shown.
    if (watched == viewport_ && event->type() == QEvent::Resize && !relayoutPending_) {
        relayoutPending_ = true;
        QTimer::singleShot(0, this, [this] {
            relayoutPending_ = false;
            relayout();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void CalendarWeekView::relayout() {
    window_.layout(viewport_->width());
    if (!hasData_) return;
    // The start position waits for the real width: a page laid out before it is shown is only 100 px wide.
    if (viewport_->isVisible()) window_.applyInitialScroll(weekStart_, Clock::instance().now().date());
    const double dayWidth = window_.dayWidth();
    grid_->setHourHeight(time_grid::hourHeightFor(gridScroll_->viewport()->height()));
    grid_->setDays(days_, dayWidth);

    // Day-name headers, one per day, opening the day.
    delete dayHeaders_->layout();
    qDeleteAll(dayHeaders_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    dayHeaders_->setVisible(window_.visibleCount() > 1);
    const QLocale locale = weekViewLocale();
    for (int i = 0; i < days_.size(); ++i) {
        auto* head = new QPushButton(locale.toString(days_[i].date, QStringLiteral("ddd d")), dayHeaders_);
        head->setObjectName(days_[i].isToday ? QStringLiteral("calendarDayHeaderToday")
                                             : QStringLiteral("calendarDayHeader"));
        head->setFlat(true);
        head->setCursor(Qt::PointingHandCursor);
        head->setGeometry(int(time_grid::kGutterWidth + i * dayWidth), 0, int(dayWidth), kWeekHeaderHeight);
        // A plain label that can be tapped, not the theme's filled button.
        const QColor headInk = days_[i].isToday ? QColor::fromRgb(HmFixed::kPaint) : hmColors(this)[u"ink"];
        head->setStyleSheet(
            QStringLiteral("QPushButton { background: transparent; border: none; min-height: 0;"
                           " min-width: 0; padding: 0; font-size: 13px; font-weight: %1; color: %2; }")
                .arg(days_[i].isToday ? 700 : 600)
                .arg(headInk.name()));
        const QDate date = days_[i].date;
        connect(head, &QPushButton::clicked, this, [this, date] {
            if (inputs_.onOpenDay) inputs_.onOpenDay(date);
        });
        head->show();
    }

    // What has a day but no hour, above the grid; with the grid hidden, the band is the whole week.
    const int first = window_.firstVisibleDay();
    const int last = window_.lastVisibleDay();
    const auto settings = container_.read(calendarSettingsProvider(QString()));
    const bool gridHidden = settings.hasValue() && settings.value().hideTimeGrid;
    allDay_->setDays(days_, dayWidth, gridHidden);
    gridScroll_->setVisible(!gridHidden);
    const bool stripShown = gridHidden || AllDayStrip::needed(days_, first, last);
    untimedStrip_->setVisible(stripShown);
    if (gridHidden) {
        untimedStrip_->setMinimumHeight(0);
        untimedStrip_->setMaximumHeight(QWIDGETSIZE_MAX);
        allDay_->setMinimumHeight(std::max(allDay_->height(), viewport_->height() - kWeekHeaderHeight));
    } else if (stripShown) {
        const int cap = std::clamp(int(QWidget::window()->height() * 0.28), 90, 260);
        untimedStrip_->setFixedHeight(std::min(allDay_->height(), cap));
    }
    allDay_->setFixedWidth(int(window_.contentWidth()));

    content_->setGeometry(-int(window_.offset()), 0, int(window_.contentWidth()), viewport_->height());
    bool windowEmpty = true;
    for (int i = first; i <= last; ++i)
        windowEmpty = windowEmpty && days_[i].activities.isEmpty() && days_[i].googleEvents.isEmpty() &&
                      days_[i].financialTransactions.isEmpty();
    // The empty card waits for the outside events and the due entries.
    windowEmpty = windowEmpty && !sideItemsLoading_;
    emptyCard_->setVisible(windowEmpty);
    if (windowEmpty) {
        emptyCard_->adjustSize();
        emptyCard_->move((viewport_->width() - emptyCard_->width()) / 2, viewport_->height() / 3);
        emptyCard_->raise();
    }
    updateHeader();
    if (!initialVerticalScroll_ && gridScroll_->viewport()->height() > 0) {
        initialVerticalScroll_ = true;
        QTimer::singleShot(0, this, [this] {
            gridScroll_->verticalScrollBar()->setValue(
                grid_->initialScrollY(gridScroll_->viewport()->height()));
        });
    }
}

void CalendarWeekView::updateHeader() {
    const int first = window_.firstVisibleDay();
    const int last = window_.lastVisibleDay();
    bar_->setTitle(
        weekWindowTitle(calendar_day::addDays(weekStart_, first), calendar_day::addDays(weekStart_, last)));
    bar_->setDots(first, last, [this](int index) {
        window_.jumpToDay(index);
        relayout();
    });
}

void CalendarWeekView::next() {
    if (!window_.next()) {
        if (inputs_.onNext) inputs_.onNext();
        return;
    }
    relayout();
}

void CalendarWeekView::previous() {
    if (!window_.previous()) {
        if (inputs_.onPrevious) inputs_.onPrevious();
        return;
    }
    relayout();
}

}  // namespace hm
