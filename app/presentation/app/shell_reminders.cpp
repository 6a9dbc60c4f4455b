#include "presentation/app/shell_reminders.h"

#include <QTimeZone>
#include <QWidget>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/services/notification_service.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/datasources/time_entry_datasource.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/time_entry.h"
#include "data/models/user_settings.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/time_clock/time_entry_holders.h"
#include "data/state/time_clock/time_entry_status_state.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/features/time_clock_reminders/check_in_reminder.h"
#include "presentation/features/time_clock_reminders/time_clock_reminder_dialog.h"
#include "presentation/features/time_clock_reminders/time_clock_reminder_service.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/shared/state/user_settings_state.h"

namespace hm {
namespace {

CheckInReminder::Status checkInStatus(const TimeEntryStatus& status) {
    return {status.isCheckedIn, status.completedToday, status.dismissedToday, status.requirePhoto,
            status.requireJustification};
}

std::optional<WorkHours> companyWorkHours(state::ProviderContainer& container, const QString& weekday) {
    const state::AsyncValue<CalendarSettings> settings = container.read(calendarSettingsProvider(QString()));
    const CalendarSettings* loaded = settings.valueOrNull();
    if (!loaded) return std::nullopt;
    const auto it = loaded->workHours.find(weekday);
    if (it == loaded->workHours.end()) return std::nullopt;
    return it->second;
}

std::optional<TimeEntryStatus> reminderClockStatus(state::ProviderContainer& container) {
    const auto value = container.read(timeEntryStatusProvider);
    const TimeEntryStatus* status = value.valueOrNull();
    return status ? std::optional<TimeEntryStatus>(*status) : std::nullopt;
}

// Loads the status again and waits for it; none when the load failed.
QCoro::Task<std::optional<TimeEntryStatus>> reloadReminderClockStatus(state::ProviderContainer* container) {
    container->invalidate(timeEntryStatusProvider);
    const auto value = co_await state::settledValue(*container, timeEntryStatusProvider);
    if (value.hasError()) {
        debugPrint(QStringLiteral("Time clock status failed: ") + friendlyErrorMessage(value.error()));
        co_return std::nullopt;
    }
    const TimeEntryStatus* status = value.valueOrNull();
    co_return status ? std::optional<TimeEntryStatus>(*status) : std::nullopt;
}

void openRoute(const QString& route) {
    navigateFromShell(route, true);
}

}  // namespace

ShellReminders::ShellReminders(state::ProviderContainer& container, QWidget* frame)
    : QObject(frame), container_(container), frame_(frame) {
    // A tapped time-clock notification opens the time clock over the page shown.
    NotificationService::onTimeClockReminderTap() = [] {
        navigateFromShell(QStringLiteral("/time-clock"), true);
    };
    authWatch_ = container_.listen(authProvider, [this](const signin::AuthState&) { sync(); });
    settingsWatch_ =
        container_.listen(userSettingsProvider, [this](const state::AsyncValue<UserSettings>&) { sync(); });
    sync();
}

ShellReminders::~ShellReminders() = default;

CheckInReminder* ShellReminders::checkInReminder() const {
    return checkIn_;
}

TimeClockReminderService* ShellReminders::clockReminders() const {
    return clock_;
}

bool ShellReminders::hasCompany() const {
    const signin::AuthState auth = container_.read(authProvider);
    return auth.status == AuthStatus::authenticated && auth.user && auth.user->company;
}

bool ShellReminders::timeClockOn() const {
    if (!hasCompany()) return false;
    const state::AsyncValue<UserSettings> settings = container_.read(userSettingsProvider);
    // Loading or failed settings keep the reminders off.
    const UserSettings* loaded = settings.valueOrNull();
    return loaded && !settings.isLoading() && !settings.hasError() && loaded->timeClockEnabled;
}

void ShellReminders::sync() {
    if (!frame_) return;
    state::ProviderContainer* container = &container_;
    if (!hasCompany()) {
        delete checkIn_;
        delete clock_;
        statusWatch_.close();
        return;
    }
    if (!statusWatch_.isActive())
        statusWatch_ = container_.listen(
            timeEntryStatusProvider, [](const auto&) {}, false);
    std::shared_ptr<NotificationService> notifications = container_.read(notificationServiceProvider);
    if (!checkIn_) {
        CheckInReminder::Sources sources;
        sources.eligible = [this, container] {
            const signin::AuthState auth = container->read(authProvider);
            return timeClockOn() && auth.user && auth.user->userType == UserType::fabricator;
        };
        sources.companyNow = [container] {
            const signin::AuthState auth = container->read(authProvider);
            const QString zone = auth.user && auth.user->company && auth.user->company->timezone
                                     ? *auth.user->company->timezone
                                     : QStringLiteral("America/New_York");
            const QTimeZone timeZone(zone.toUtf8());
            const QDateTime now = QDateTime::currentDateTimeUtc();
            return timeZone.isValid() ? now.toTimeZone(timeZone) : now.toLocalTime();
        };
        sources.workDay = [container](const QString& weekday) -> std::optional<CheckInReminder::WorkDay> {
            const std::optional<WorkHours> hours = companyWorkHours(*container, weekday);
            if (!hours) return std::nullopt;
            return CheckInReminder::WorkDay{hours->start, hours->enabled};
        };
        sources.reloadStatus = [container]() -> QCoro::Task<std::optional<CheckInReminder::Status>> {
            const std::optional<TimeEntryStatus> status = co_await reloadReminderClockStatus(container);
            if (!status) co_return std::nullopt;
            co_return checkInStatus(*status);
        };
        sources.currentStatus = [container]() -> std::optional<CheckInReminder::Status> {
            const std::optional<TimeEntryStatus> status = reminderClockStatus(*container);
            if (!status) return std::nullopt;
            return checkInStatus(*status);
        };
        sources.checkIn = [container]() -> QCoro::Task<bool> {
            try {
                co_await container->read(timeEntryDatasourceProvider())->checkIn({});
            } catch (const std::exception& error) {
                debugPrint(QStringLiteral("Check-in failed: ") + QString::fromUtf8(error.what()));
                co_return false;
            }
            invalidateTimeClockAfterPunch(*container, false);
            co_return true;
        };
        sources.dismissTodayReminder = [container]() -> QCoro::Task<bool> {
            try {
                co_await container->read(timeEntryDatasourceProvider())->dismissTodayReminder();
                co_return true;
            } catch (const std::exception& error) {
                debugPrint(QStringLiteral("Dismissing the reminder failed: ") +
                           QString::fromUtf8(error.what()));
                co_return false;
            }
        };
        sources.openRoute = &openRoute;
        QPointer<QWidget> frame = frame_;
        sources.showSuccess = [frame](const QString& message) {
            if (frame) SnackBarHelper::showSuccess(frame, message);
        };
        sources.notifications = notifications.get();
        checkIn_ = new CheckInReminder(std::move(sources), frame_);
        checkIn_->setFixedSize(0, 0);
    }
    if (!timeClockOn()) {
        delete clock_;
        return;
    }
    if (clock_) return;
    TimeClockReminderService::Sources sources;
    sources.eligible = [this] { return timeClockOn(); };
    sources.status = [container]() -> std::optional<TimeClockReminderService::Status> {
        const std::optional<TimeEntryStatus> status = reminderClockStatus(*container);
        if (!status) return std::nullopt;
        return TimeClockReminderService::Status{status->isCheckedIn, status->isOnBreak};
    };
    sources.reloadStatus = [container] { container->invalidate(timeEntryStatusProvider); };
    sources.workHours =
        [container](const QString& weekday) -> std::optional<TimeClockReminderSchedule::Hours> {
        const std::optional<WorkHours> hours = companyWorkHours(*container, weekday);
        if (!hours || !hours->enabled) return std::nullopt;
        return TimeClockReminderSchedule::Hours{hours->end, hours->breakStart, hours->breakEnd};
    };
    QPointer<QWidget> frame = frame_;
    sources.showMessage = [frame](const TimeClockReminderSchedule::ShortMessage& message, const QString&,
                                  bool withAction) {
        SnackBarHost* host = frame ? SnackBarHost::of(frame) : nullptr;
        if (!host) return;
        host->show(TimeClockReminderService::messageSnack(message, withAction,
                                                          [] { openRoute(QStringLiteral("/time-clock")); }));
    };
    sources.openRoute = &openRoute;
    sources.notifications = notifications.get();
    clock_ = new TimeClockReminderService(std::move(sources), frame_);
    clock_->setFixedSize(0, 0);
}

}  // namespace hm
