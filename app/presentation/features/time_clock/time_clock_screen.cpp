#include "presentation/features/time_clock/time_clock_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config/features.h"
#include "core/errors/app_exception.h"
#include "core/services/timezone_service.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "core/utils/date_format_context.h"
#include "data/datasources/time_entry_datasource.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/time_clock/time_entry_holders.h"
#include "data/state/time_clock/time_entry_status_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/hours_calendar.h"
#include "presentation/features/time_clock/time_clock_entries_section.h"
#include "presentation/features/time_clock/time_clock_office_rules.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "presentation/features/time_clock/time_clock_status_card.h"
#include "presentation/shared/state/timezone_state.h"
#include "presentation/shared/state/user_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr int kTimeClockWideWidth = 900;

std::optional<TimeEntryStatus> shownClockStatus(state::ProviderContainer& container) {
    const auto value = container.read(timeEntryStatusProvider);
    const TimeEntryStatus* status = value.valueOrNull();
    return status ? std::optional<TimeEntryStatus>(*status) : std::nullopt;
}

QFrame* timeClockCard(QWidget* parent, QVBoxLayout** column) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("timeClockCard"));
    const HmColors& colors = hmColors(parent);
    card->setStyleSheet(
        QStringLiteral("#timeClockCard { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(colors[u"surface"].name(), colors[u"line"].name()));
    *column = new QVBoxLayout(card);
    (*column)->setContentsMargins(16, 16, 16, 16);
    return card;
}

// The entries the hours calendar shows: its month, or its week, of the user.
TimeEntryListKey hoursCalendarKey(const HoursCalendar::State& state, const std::optional<QString>& user) {
    if (state.weekly)
        return {calendar_day::key(state.weekStart),
                calendar_day::key(calendar_day::addDays(state.weekStart, 6)), user};
    return {calendar_day::key(state.month),
            calendar_day::key(QDate(state.month.year(), state.month.month(), state.month.daysInMonth())),
            user};
}

}  // namespace

TimeClockScreen::TimeClockScreen(state::ProviderContainer& container, bool autoPunch, Hooks hooks,
                                 QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("TimeClockScreen"));
    const AppLocalizations& t = uiTexts();
    if (!hooks_.resolve)
        hooks_.resolve =
            [](QWidget* parentWidget,
               ResolveReviewDialog::Setup setup) -> std::optional<ResolveReviewDialog::Decision> {
            ResolveReviewDialog dialog(std::move(setup), parentWidget);
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            return dialog.decision();
        };

    flow_ = new TimeClockPunchFlow(container_, this, hooks_.punch);
    flow_->changed = [this] { showStatus(), showLocation(); };
    flow_->timeFormat = [this]() -> std::optional<QString> {
        const auto settings = container_.read(userSettingsProvider);
        return settings.hasValue() ? std::optional<QString>(settings.value().timeFormat) : std::nullopt;
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 0);
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(t.timeClock(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    bar->addWidget(title, 1);
    reviewsBadge_ = new QToolButton(this);
    reviewsBadge_->setObjectName(QStringLiteral("timeClockReviewsBadge"));
    reviewsBadge_->setToolTip(t.pendingReviews());
    reviewsBadge_->setIcon(glyphIcon(Glyph::pendingActions, 22, hmColors(this)[u"ink"]));
    reviewsBadge_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    reviewsBadge_->setAutoRaise(true);
    reviewsBadge_->hide();
    connect(reviewsBadge_, &QToolButton::clicked, this, [this] {
        if (hooks_.push) hooks_.push(QStringLiteral("/time-clock-review"));
    });
    bar->addWidget(reviewsBadge_);
    column->addLayout(bar);

    body_ = new QStackedWidget(this);
    body_->addWidget(new AppLoader(40, {}, {}, body_));
    body_->addWidget(new QWidget(body_));  // the error view, built when a load fails
    auto* scroll = new QScrollArea(body_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    content_ = new QWidget(scroll);
    auto* columns = new QHBoxLayout(content_);
    columns->setContentsMargins(0, 8, 0, 16);
    columns->setSpacing(16);
    left_ = new QVBoxLayout;
    right_ = new QVBoxLayout;
    left_->setSpacing(16);
    right_->setSpacing(16);
    columns->addLayout(left_, 3);
    columns->addLayout(right_, 2);
    scroll->setWidget(content_);
    body_->addWidget(scroll);
    column->addWidget(body_, 1);

    TimeClockStatusCard::Actions actions;
    actions.checkIn = [this] { flow_->checkIn(); };
    actions.checkOut = [this] { flow_->checkOut(); };
    actions.startBreak = [this] { flow_->startBreak(); };
    actions.endBreak = [this] { flow_->endBreak(); };
    actions.switchJob = [this] { flow_->switchJob(); };
    card_ = new TimeClockStatusCard(actions, content_);
    dayView_ = new QWidget(content_);
    dayColumn_ = new QVBoxLayout(dayView_);
    dayColumn_->setContentsMargins(0, 0, 0, 0);
    locationCard_ = timeClockCard(content_, &locationColumn_);
    entries_ = new TimeClockEntriesSection(content_);
    calendar_ = new HoursCalendar([this](const HoursCalendar::State&) { watchCalendar(); }, content_);
    calendarWatcher_ = new state::Watcher(this);
    arrange();

    ticker_ = new QTimer(this);
    ticker_->setInterval(1000);
    connect(ticker_, &QTimer::timeout, this, [this] { tick(); });
    ticker_->start();

    watchHolders();
    flow_->fetchLocation();
    if (autoPunch) QTimer::singleShot(0, this, [this] { flow_->checkIn(); });
}

void TimeClockScreen::watchHolders() {
    auto* watcher = new state::Watcher(this);
    const signin::AuthState auth = container_.read(authProvider);
    userId_ = auth.user ? auth.user->id : QString();
    const bool canEdit = auth.user && auth.user->company && auth.user->company->canEditCompany();
    watcher->watch(container_, timeEntryStatusProvider, [this](const auto&) { showStatus(); });
    const TimeEntryListKey recent{std::nullopt, std::nullopt,
                                  userId_.isEmpty() ? std::nullopt : std::optional<QString>(userId_)};
    canReview_ = canEdit;
    watcher->watch(container_, timeEntryListProvider(recent), [this](const auto&) {
        showEntries();
        showDayView();
    });
    watchCalendar();
    watcher->watch(container_, userSettingsProvider, [this](const auto&) { showStatus(); });
    watcher->watch(container_, userTimezoneProvider, [this](const auto&) { showStatus(); });
    if (canEdit)
        watcher->watch(container_, pendingTimeEntryReviewsProvider,
                       [this](const auto&) { showReviewsBadge(); });
}

TimeClockTimeText TimeClockScreen::timeText() const {
    TimeClockTimeText text;
    text.zone = container_.read(userTimezoneProvider);
    text.hourSkeleton = time_clock_rules::hourSkeleton(flow_->timeFormat());
    text.localeTag = timeClockLocaleTag(container_);
    return text;
}

QString TimeClockScreen::sinceLabel(const DateTime& instant) const {
    const TimeClockTimeText text = timeText();
    const QDateTime then = text.inZone(instant);
    const QDateTime now = text.inZone(DateTime::fromQDateTime(Clock::instance().now()));
    if (then.date() == now.date()) return text.time(instant);
    return date_text::withSkeleton(then, text.localeTag, QStringLiteral("MMMEd")) + u' ' + text.time(instant);
}

void TimeClockScreen::showStatus() {
    const auto value = container_.read(timeEntryStatusProvider);
    if (!value.hasValue()) {
        if (value.hasError()) {
            QWidget* old = body_->widget(1);
            auto* error = new ErrorState({{},
                                          friendlyErrorMessage(value.error()),
                                          [this] { container_.invalidate(timeEntryStatusProvider); },
                                          64,
                                          true},
                                         body_);
            body_->insertWidget(1, error);
            body_->removeWidget(old);
            old->deleteLater();
            body_->setCurrentIndex(1);
        } else {
            body_->setCurrentIndex(0);
        }
        return;
    }
    body_->setCurrentIndex(2);
    tick();
    showDayView();
}

void TimeClockScreen::tick() {
    const std::optional<TimeEntryStatus> status = shownClockStatus(container_);
    if (!status) return;
    const AppLocalizations& t = uiTexts();
    const QDateTime now = Clock::instance().now();
    const TimeClockTimeText text = timeText();
    TimeClockStatusCard::View view;
    view.kind = status->isOnBreak        ? TimeClockStatusCard::Kind::onBreak
                : status->isCheckedIn    ? TimeClockStatusCard::Kind::clockedIn
                : status->completedToday ? TimeClockStatusCard::Kind::dayCompleted
                                         : TimeClockStatusCard::Kind::notClockedIn;
    view.processing = flow_->isProcessing();
    view.switchJob = Features::timeV2();
    view.clock =
        date_text::withSkeleton(TimezoneService::convertToTimezone(DateTime::fromQDateTime(now), text.zone),
                                text.localeTag, text.hourSkeleton);
    view.todayTotal = time_clock_rules::todayTotalText(status->todayTotalMinutes);
    if ((status->isCheckedIn || status->isOnBreak) && status->activeEntry) {
        const TimeEntry& entry = *status->activeEntry;
        const bool breakClock = status->isOnBreak && entry.breakStartAt;
        const DateTime start = breakClock ? *entry.breakStartAt : entry.checkInAt;
        const qint64 seconds =
            qMax<qint64>(0, (now.toMSecsSinceEpoch() - start.millisecondsSinceEpoch()) / 1000);
        view.elapsed = time_clock_rules::elapsedText(seconds);
        if (breakClock) {
            view.sinceLine = t.since() + u' ' + text.time(*entry.breakStartAt);
            view.clockedInLine = t.clockedInAt() + u' ' + sinceLabel(entry.checkInAt);
        } else {
            view.sinceLine = t.since() + u' ' + sinceLabel(entry.checkInAt);
        }
        view.address = entry.checkInAddress.value_or(QString());
    }
    card_->show(view);
}

void TimeClockScreen::showDayView() {
    clearLayoutLater(dayColumn_);
    const std::optional<TimeEntryStatus> status = shownClockStatus(container_);
    if (!status || status->isCheckedIn || status->isOnBreak || status->activeEntry) return;
    const auto recent = container_.read(timeEntryListProvider(
        {std::nullopt, std::nullopt, userId_.isEmpty() ? std::nullopt : std::optional<QString>(userId_)}));
    if (!recent.hasValue()) return;
    const TimeClockTimeText text = timeText();
    const QDate today = Clock::instance().now().date();
    QList<TimeEntry> todays;
    for (const TimeEntry& entry : recent.value().items)
        if (text.inZone(entry.checkInAt).date() == today) todays.append(entry);
    if (todays.isEmpty()) return;
    TimeClockEntriesSection::OnReview onReview;
    if (canReview_) onReview = [this](const TimeEntry& entry) { resolveReview(entry); };
    dayColumn_->addWidget(TimeClockEntriesSection::daySummary(todays, text, QString(), dayView_, onReview));
}

void TimeClockScreen::watchCalendar() {
    calendarWatcher_->clear();
    const HoursCalendar::State& state = calendar_->state();
    const std::optional<QString> user = userId_.isEmpty() ? std::nullopt : std::optional<QString>(userId_);
    calendarWatcher_->watch(container_, timeEntryListProvider(hoursCalendarKey(state, user)),
                            [this](const auto&) {
                                showCalendar();
                                showEntries();
                            });
}

void TimeClockScreen::showCalendar() {
    const HoursCalendar::State& state = calendar_->state();
    const std::optional<QString> user = userId_.isEmpty() ? std::nullopt : std::optional<QString>(userId_);
    const TimeEntryListKey key = hoursCalendarKey(state, user);
    calendar_->show(container_.read(timeEntryListProvider(key)), timeText().zone,
                    timeClockLocaleTag(container_));
}

void TimeClockScreen::showEntries() {
    const HoursCalendar::State& state = calendar_->state();
    const std::optional<QString> user = userId_.isEmpty() ? std::nullopt : std::optional<QString>(userId_);
    if (!state.selectedDay) {
        entries_->show(container_.read(timeEntryListProvider({std::nullopt, std::nullopt, user})),
                       timeText());
        return;
    }
    const TimeEntryListKey key = hoursCalendarKey(state, user);
    TimeClockEntriesSection::OnReview onReview;
    if (canReview_) onReview = [this](const TimeEntry& entry) { resolveReview(entry); };
    entries_->showDay(
        *state.selectedDay, container_.read(timeEntryListProvider(key)), timeText(),
        [this] {
            QMetaObject::invokeMethod(
                this, [this] { calendar_->tapDay(*calendar_->state().selectedDay); }, Qt::QueuedConnection);
        },
        onReview);
}

QCoro::Task<void> TimeClockScreen::resolveReview(TimeEntry entry) {
    const TimeClockTimeText text = timeText();
    const auto settings = container_.read(userSettingsProvider);
    const bool twelveHour = settings.hasValue() && settings.value().timeFormat == QStringLiteral("12h");
    const std::optional<ResolveReviewDialog::Decision> decision =
        hooks_.resolve(this, {entry, text.zone, text.hourSkeleton, text.localeTag, twelveHour, {}});
    if (!decision) co_return;
    QPointer<TimeClockScreen> self(this);
    state::ProviderContainer& container = container_;
    // The backend reads corrected times on the company's clock: the user's pick becomes that instant there.
    const QString companyZone = container.read(companyTimezoneProvider);
    const auto wire = [&](const std::optional<QDateTime>& wall) -> std::optional<QString> {
        if (!wall) return std::nullopt;
        const QDateTime there = time_clock_office_rules::wallClockOf(
            time_clock_office_rules::instantOf(*wall, text.zone), companyZone);
        return time_clock_office_rules::companyWallClockText(there, companyZone);
    };
    std::exception_ptr failure;
    try {
        const auto source = container.read(timeEntryDatasourceProvider());
        const std::optional<QString> checkIn = wire(decision->checkIn);
        const std::optional<QString> checkOut = wire(decision->checkOut);
        auto call = source->resolveReview(entry.id, decision->action, checkIn, checkOut, decision->notes,
                                          std::nullopt);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        for (const auto& member : timeEntryListProvider.liveMembers()) container.invalidate(member);
        container.invalidate(timeEntryStatusProvider);
    }
    if (!self) co_return;
    if (failure)
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    else
        SnackBarHelper::showSuccess(
            this, decision->action == u"approve" ? uiTexts().reviewApproved() : uiTexts().reviewRejected());
}

void TimeClockScreen::showLocation() {
    clearLayoutLater(locationColumn_);
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    if (flow_->isLocating()) {
        locationColumn_->addWidget(new AppLoader(32, {}, {}, locationCard_), 0, Qt::AlignHCenter);
        return;
    }
    auto* place = new QWidget(locationCard_);  // a widget, so that a refresh hides the old row
    auto* row = new QHBoxLayout(place);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(place);
    auto* line = new QLabel(place);
    auto* action = new QPushButton(place);
    action->setObjectName(QStringLiteral("timeClockLocationRefresh"));
    action->setFlat(true);
    if (const auto& position = flow_->currentPosition()) {
        icon->setPixmap(glyphPixmap(Glyph::nearMe, 18, QColor::fromRgba(0xFF43A047)));
        line->setText(
            QStringLiteral("%1, %2").arg(position->latitude, 0, 'f', 5).arg(position->longitude, 0, 'f', 5));
        styleLabel(line, TextRole::bodySmall, colors[u"muted"]);
        action->setIcon(glyphIcon(Glyph::refresh, 18, colors[u"ink"]));
        action->setToolTip(t.refresh());
    } else {
        icon->setPixmap(glyphPixmap(Glyph::locationOff, 18, colors[u"muted"]));
        line->setText(t.locationNotSet());
        styleLabel(line, TextRole::bodyMedium);
        action->setText(t.retry());
    }
    connect(action, &QPushButton::clicked, this, [this] { flow_->fetchLocation(true); });
    row->addWidget(icon);
    row->addWidget(line, 1);
    row->addWidget(action);
    locationColumn_->addWidget(place);
}

void TimeClockScreen::showReviewsBadge() {
    const auto reviews = container_.read(pendingTimeEntryReviewsProvider);
    const bool shown = reviews.hasValue() && !reviews.value().isEmpty();
    reviewsBadge_->setVisible(shown);
    if (shown) reviewsBadge_->setText(QString::number(reviews.value().size()));
}

void TimeClockScreen::arrange() {
    for (QWidget* piece : {static_cast<QWidget*>(card_), dayView_, locationCard_,
                           static_cast<QWidget*>(entries_), static_cast<QWidget*>(calendar_)}) {
        left_->removeWidget(piece);
        right_->removeWidget(piece);
    }
    while (QLayoutItem* item = left_->takeAt(0)) delete item;
    while (QLayoutItem* item = right_->takeAt(0)) delete item;
    if (wide_) {
        left_->addWidget(card_);
        left_->addWidget(calendar_);
        left_->addStretch(1);
        right_->addWidget(locationCard_);
        right_->addWidget(dayView_);
        right_->addWidget(entries_);
        right_->addStretch(1);
    } else {
        left_->addWidget(card_);
        left_->addWidget(dayView_);
        left_->addWidget(locationCard_);
        left_->addWidget(calendar_);
        left_->addWidget(entries_);
        left_->addStretch(1);
    }
    arranged_ = true;
}

void TimeClockScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = body_->width() >= kTimeClockWideWidth;
    if (wide != wide_) {
        wide_ = wide;
        arrange();
    }
}

}  // namespace hm
