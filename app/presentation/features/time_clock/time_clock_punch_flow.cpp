#include "presentation/features/time_clock/time_clock_punch_flow.h"

#include <QCoro/QCoroSignal>
#include <QWidget>

#include "core/config/features.h"
#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/services/location_service.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/time/clock.h"
#include "core/utils/date_format_context.h"
#include "data/datasources/time_api.h"
#include "data/datasources/time_entry_datasource.h"
#include "data/json/json.h"
#include "data/state/time_clock/time_entry_holders.h"
#include "data/state/time_clock/time_entry_status_state.h"
#include "presentation/common/camera/desktop_camera_capture_screen.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/time_clock_entries_section.h"
#include "presentation/features/time_clock/time_clock_rules.h"
#include "presentation/shared/state/calendar_settings_state.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

std::optional<TimeEntryStatus> lastClockStatus(state::ProviderContainer& container) {
    const auto value = container.read(timeEntryStatusProvider);
    const TimeEntryStatus* status = value.valueOrNull();
    return status ? std::optional<TimeEntryStatus>(*status) : std::nullopt;
}

TimeEntryDatasource::ClockForm punchForm(const PunchFields& extra,
                                         const std::optional<DevicePosition>& position,
                                         const ScheduleReason& reason,
                                         const std::optional<QByteArray>& photo) {
    TimeEntryDatasource::ClockForm form;
    form.extra = extra;
    if (position) {
        form.latitude = position->latitude;
        form.longitude = position->longitude;
    }
    if (!reason.reason.isEmpty()) form.notes = reason.reason;
    form.needsReview = reason.requestReview;
    if (reason.requestReview && !reason.reason.isEmpty()) form.reviewReason = reason.reason;
    form.photoBytes = photo;
    return form;
}

}  // namespace

PositionRequest::PositionRequest(const Source& source, std::chrono::milliseconds limit, QObject* parent)
    : QObject(parent) {
    run(source, limit);
}

QCoro::Task<void> PositionRequest::run(Source source, std::chrono::milliseconds limit) {
    QPointer<PositionRequest> self(this);
    std::optional<DevicePosition> fix;
    if (source) fix = co_await source(limit);
    if (!self) co_return;
    fix_ = fix;
    done_ = true;
    emit settled();
}

QCoro::Task<std::optional<DevicePosition>> PositionRequest::within(std::chrono::milliseconds limit) {
    if (!done_) co_await qCoro(this, &PositionRequest::settled, limit);
    co_return done_ ? fix_ : std::nullopt;
}

TimeClockPunchFlow::Hooks TimeClockPunchFlow::defaultHooks() {
    Hooks hooks;
    hooks.capturePhoto = [](QWidget* view) { return DesktopCameraCaptureScreen::capture(view); };
    hooks.position = [](std::chrono::milliseconds limit) -> QCoro::Task<std::optional<DevicePosition>> {
        LocationService& service = LocationService::instance();
        if (!co_await service.isServiceEnabled()) co_return std::nullopt;
        co_return co_await service.currentPosition(limit);
    };
    hooks.askReason = [](QWidget* view, QString label, QString expected, bool isLate) {
        return ScheduleReasonDialog::ask(view, label, expected, isLate);
    };
    hooks.pickJob = [](QWidget* view, QList<NearbyJob> jobs) { return PunchDialogs::pickJob(view, jobs); };
    hooks.askInjury = [](QWidget* view) { return PunchDialogs::askInjury(view); };
    hooks.confirm = [](QWidget* view, QString title, QString message, QString confirmLabel,
                       char16_t icon) -> QCoro::Task<bool> {
        ConfirmationOptions options{title, message, ConfirmationDialogType::warning, confirmLabel};
        options.icon = icon;
        const std::optional<bool> answer = co_await ConfirmationDialog::show(view, options);
        co_return answer == true;
    };
    return hooks;
}

TimeClockPunchFlow::TimeClockPunchFlow(state::ProviderContainer& container, QWidget* view, Hooks hooks)
    : QObject(view), container_(container), view_(view), hooks_(std::move(hooks)) {}

void TimeClockPunchFlow::setProcessing(bool on) {
    processing_ = on;
    if (changed) changed();
}

void TimeClockPunchFlow::showFailure(std::exception_ptr error) {
    if (mounted()) SnackBarHelper::showError(view_, friendlyErrorMessage(error));
}

QCoro::Task<void> TimeClockPunchFlow::fetchLocation(bool userInitiated) {
    QPointer<TimeClockPunchFlow> self(this);
    if (userInitiated && !locating_) {
        locating_ = true;
        if (changed) changed();
    }
    auto* request = new PositionRequest(hooks_.position, 10s, this);
    const std::optional<DevicePosition> fix = co_await request->within(userInitiated ? 25s : 15s);
    if (!self) co_return;
    request->deleteLater();
    currentPosition_ = fix;
    locating_ = false;
    if (changed) changed();
}

QCoro::Task<std::optional<ScheduleReason>> TimeClockPunchFlow::enforceScheduleReason(QString action,
                                                                                     QString label) {
    QPointer<TimeClockPunchFlow> self(this);
    const std::optional<TimeEntryStatus> status = lastClockStatus(container_);
    if (status && !status->requireJustification) co_return ScheduleReason{};
    std::optional<time_clock_rules::OffSchedule> off;
    try {
        const CalendarSettings settings =
            co_await state::loadedValue(container_, calendarSettingsProvider(QString()));
        off = time_clock_rules::offSchedule(action, Clock::instance().now(), settings);
    } catch (...) {
        debugPrint(QStringLiteral("Failed to load calendar settings for off-schedule check: ") +
                   friendlyErrorMessage(std::current_exception()));
        co_return ScheduleReason{};
    }
    if (!off) co_return ScheduleReason{};
    if (!self || !mounted()) co_return std::nullopt;
    const QString expected =
        date_text::withSkeleton(off->expected, timeClockLocaleTag(container_),
                                time_clock_rules::hourSkeleton(timeFormat ? timeFormat() : std::nullopt));
    const std::optional<ScheduleReason> given =
        co_await hooks_.askReason(view_, label, expected, off->isLate);
    if (!self) co_return std::nullopt;
    if (!given) {
        if (mounted()) SnackBarHelper::showError(view_, uiTexts().clockActionCancelledNoReason());
        co_return std::nullopt;
    }
    co_return given;
}

QCoro::Task<std::optional<PunchFields>> TimeClockPunchFlow::pickJobForPunch() {
    QPointer<TimeClockPunchFlow> self(this);
    std::optional<DevicePosition> position = currentPosition_;
    if (!position) {
        auto* request = new PositionRequest(hooks_.position, 5s, this);
        position = co_await request->within(5s);
        if (!self) co_return std::nullopt;
        request->deleteLater();
    }
    QList<NearbyJob> jobs;
    try {
        const auto api = container_.read(timeApiProvider());
        auto call = api->nearbyJobs(position ? std::optional<double>(position->latitude) : std::nullopt,
                                    position ? std::optional<double>(position->longitude) : std::nullopt,
                                    position ? std::optional<double>(position->accuracy) : std::nullopt);
        jobs = co_await std::move(call);
    } catch (...) {
        if (self) showFailure(std::current_exception());
        co_return std::nullopt;
    }
    if (!self || !mounted()) co_return std::nullopt;
    const std::optional<JobChoice> choice = co_await hooks_.pickJob(view_, jobs);
    if (!self || !choice) co_return std::nullopt;
    PunchFields fields;
    if (choice->projectId) fields.append({QStringLiteral("project_id"), *choice->projectId});
    if (choice->outsideReason)
        fields.append({QStringLiteral("outside_fence_reason"), *choice->outsideReason});
    if (position) {
        fields.append({QStringLiteral("accuracy"), QString::number(qRound64(position->accuracy))});
        fields.append({QStringLiteral("latitude"),
                       QString::number(position->latitude, 'g', QLocale::FloatingPointShortest)});
        fields.append({QStringLiteral("longitude"),
                       QString::number(position->longitude, 'g', QLocale::FloatingPointShortest)});
    }
    co_return fields;
}

QCoro::Task<bool> TimeClockPunchFlow::takePhoto() {
    QPointer<TimeClockPunchFlow> self(this);
    if (!mounted()) co_return false;
    photo_.reset();
    const std::optional<QByteArray> bytes = co_await hooks_.capturePhoto(view_);
    if (!self || !bytes) co_return false;
    photo_ = bytes;  // kept in memory only: a punch photo never reaches the disk or a log
    co_return true;
}

QCoro::Task<TimeClockPunchFlow::PunchEvidence> TimeClockPunchFlow::gatherEvidence() {
    QPointer<TimeClockPunchFlow> self(this);
    PunchEvidence evidence;
    const std::optional<TimeEntryStatus> status = lastClockStatus(container_);
    evidence.photoRule = !status || status->requirePhoto;
    // The fix runs while the worker takes the photo; it gets 5 more seconds after that, then the last
    // known position serves.
    auto* request = new PositionRequest(hooks_.position, 10s, this);
    photo_.reset();
    if (evidence.photoRule) evidence.captured = co_await takePhoto();
    if (!self) co_return evidence;
    evidence.position = co_await request->within(5s);
    if (!self) co_return evidence;
    request->deleteLater();
    if (!evidence.position) evidence.position = currentPosition_;
    co_return evidence;
}

QCoro::Task<bool> TimeClockPunchFlow::confirmLength(QString title, QString message) {
    co_return co_await hooks_.confirm(view_, title, message, QString(), Glyph::warningAmber);
}

QCoro::Task<void> TimeClockPunchFlow::checkIn() {
    QPointer<TimeClockPunchFlow> self(this);
    if (!mounted() || checkingIn_) co_return;
    checkingIn_ = true;
    const AppLocalizations& t = uiTexts();
    const std::optional<ScheduleReason> reason =
        co_await enforceScheduleReason(QStringLiteral("check_in"), t.clockIn());
    if (!self) co_return;
    if (!reason || !mounted()) {
        checkingIn_ = false;
        co_return;
    }
    PunchFields extra;
    if (Features::timeV2()) {
        const std::optional<PunchFields> job = co_await pickJobForPunch();
        if (!self) co_return;
        if (!job) {
            checkingIn_ = false;
            co_return;
        }
        extra = *job;
    }
    bool tryAgain = false;
    try {
        const PunchEvidence evidence = co_await gatherEvidence();
        if (!self) co_return;
        const bool photoRule = evidence.photoRule;
        const bool captured = evidence.captured;
        const std::optional<DevicePosition> position = evidence.position;
        if (!mounted()) {
            checkingIn_ = false;
            co_return;
        }
        if (photoRule && !captured) {
            tryAgain = co_await hooks_.confirm(view_, t.notClockedIn(), t.photoRequiredForClockIn(),
                                               t.tryAgain(), Glyph::cameraAlt);
            if (!self) co_return;
            checkingIn_ = false;
            if (tryAgain && mounted()) co_await checkIn();
            if (self && mounted()) setProcessing(false);
            co_return;
        }
        setProcessing(true);
        const auto source = container_.read(timeEntryDatasourceProvider());
        auto call = source->checkIn(punchForm(extra, position, *reason, photoRule ? photo_ : std::nullopt));
        (void)co_await std::move(call);
        if (!self) co_return;
        photo_.reset();
        if (!mounted()) {
            checkingIn_ = false;
            co_return;
        }
        invalidateTimeClockAfterPunch(container_, false);
        SnackBarHelper::showSuccess(
            view_, reason->requestReview ? t.reviewRequestedSuccess() : t.clockedInSuccess());
    } catch (...) {
        if (!self) co_return;
        showFailure(std::current_exception());
    }
    checkingIn_ = false;
    if (mounted()) setProcessing(false);
}

QCoro::Task<void> TimeClockPunchFlow::checkOut() {
    QPointer<TimeClockPunchFlow> self(this);
    if (!mounted()) co_return;
    const AppLocalizations& t = uiTexts();
    const std::optional<ScheduleReason> reason =
        co_await enforceScheduleReason(QStringLiteral("check_out"), t.clockOut());
    if (!self || !reason || !mounted()) co_return;
    const std::optional<TimeEntryStatus> status = lastClockStatus(container_);
    if (status && status->activeEntry) {
        using Kind = time_clock_rules::ShiftLengthQuestion::Kind;
        const auto question =
            time_clock_rules::clockOutQuestion(*status->activeEntry, Clock::instance().now());
        if (question.kind != Kind::none) {
            const bool shortShift = question.kind == Kind::shortShift;
            const QString title = shortShift ? t.shortShiftWarningTitle() : t.longShiftWarningTitle();
            const QString message =
                shortShift
                    ? t.shortShiftWarningMessage(int(question.minutes))
                    : t.longShiftWarningMessage(time_clock_rules::hoursWithOneDecimal(question.minutes));
            const bool confirmed = co_await confirmLength(title, message);
            if (!confirmed) co_return;
        }
        if (!self || !mounted()) co_return;
    }
    PunchFields extra;
    if (Features::timeV2()) {
        const std::optional<PunchFields> injury = co_await hooks_.askInjury(view_);
        if (!self || !injury || !mounted()) co_return;
        extra = *injury;
    }
    setProcessing(true);
    try {
        const PunchEvidence evidence = co_await gatherEvidence();
        if (!self) co_return;
        const bool photoRule = evidence.photoRule;
        const bool captured = evidence.captured;
        const std::optional<DevicePosition> position = evidence.position;
        if (!mounted()) co_return;
        if (photoRule && !captured) {
            const bool again = co_await hooks_.confirm(view_, t.clockOut(), t.photoRequiredForClockOut(),
                                                       t.tryAgain(), Glyph::cameraAlt);
            if (!self) co_return;
            setProcessing(false);
            if (again && mounted()) co_await checkOut();
            co_return;
        }
        const auto source = container_.read(timeEntryDatasourceProvider());
        auto call = source->checkOut(punchForm(extra, position, *reason, photoRule ? photo_ : std::nullopt));
        (void)co_await std::move(call);
        if (!self) co_return;
        photo_.reset();
        if (!mounted()) co_return;
        invalidateTimeClockAfterPunch(container_, true);
        SnackBarHelper::showSuccess(
            view_, reason->requestReview ? t.reviewRequestedSuccess() : t.clockedOutSuccess());
    } catch (...) {
        if (!self) co_return;
        showFailure(std::current_exception());
    }
    if (mounted()) setProcessing(false);
}

QCoro::Task<void> TimeClockPunchFlow::startBreak() {
    QPointer<TimeClockPunchFlow> self(this);
    if (!mounted()) co_return;
    const std::optional<ScheduleReason> reason =
        co_await enforceScheduleReason(QStringLiteral("start_break"), uiTexts().startBreak());
    if (!self || !reason || !mounted()) co_return;
    co_await sendBreak(false, *reason);
}

QCoro::Task<void> TimeClockPunchFlow::endBreak() {
    QPointer<TimeClockPunchFlow> self(this);
    if (!mounted()) co_return;
    const AppLocalizations& t = uiTexts();
    const std::optional<ScheduleReason> reason =
        co_await enforceScheduleReason(QStringLiteral("end_break"), t.endBreak());
    if (!self || !reason || !mounted()) co_return;
    const std::optional<TimeEntryStatus> status = lastClockStatus(container_);
    if (status && status->activeEntry) {
        const std::optional<qint64> minutes =
            time_clock_rules::longBreakMinutes(*status->activeEntry, Clock::instance().now());
        if (minutes) {
            const bool confirmed = co_await confirmLength(
                t.longBreakWarningTitle(),
                t.longBreakWarningMessage(time_clock_rules::hoursWithOneDecimal(*minutes)));
            if (!confirmed) co_return;
        }
        if (!self || !mounted()) co_return;
    }
    co_await sendBreak(true, *reason);
}

QCoro::Task<void> TimeClockPunchFlow::sendBreak(bool ending, ScheduleReason reason) {
    QPointer<TimeClockPunchFlow> self(this);
    setProcessing(true);
    try {
        const auto source = container_.read(timeEntryDatasourceProvider());
        const std::optional<QString> notes =
            reason.reason.isEmpty() ? std::nullopt : std::optional<QString>(reason.reason);
        auto call = ending ? source->endBreak(notes) : source->startBreak(notes);
        (void)co_await std::move(call);
        if (!self || !mounted()) co_return;
        invalidateTimeClockAfterPunch(container_, true);
        SnackBarHelper::showSuccess(view_, ending ? uiTexts().breakEnded() : uiTexts().breakStarted());
    } catch (...) {
        if (!self) co_return;
        showFailure(std::current_exception());
    }
    if (mounted()) setProcessing(false);
}

QCoro::Task<void> TimeClockPunchFlow::switchJob() {
    QPointer<TimeClockPunchFlow> self(this);
    const std::optional<PunchFields> fields = co_await pickJobForPunch();
    if (!self || !fields || !mounted()) co_return;
    setProcessing(true);
    try {
        Json body = Json::object();
        for (const auto& [key, value] : *fields) body[key.toStdString()] = value.toStdString();
        const auto api = container_.read(timeApiProvider());
        auto call = api->switchJob(std::move(body));
        co_await std::move(call);
        if (!self || !mounted()) co_return;
        invalidateTimeClockAfterPunch(container_, true);
        SnackBarHelper::showSuccess(view_, uiTexts().tcSwitchJob());
    } catch (...) {
        if (!self) co_return;
        showFailure(std::current_exception());
    }
    if (mounted()) setProcessing(false);
}

}  // namespace hm
