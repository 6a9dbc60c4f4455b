#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "core/services/position_source.h"
#include "presentation/features/crew_time/punch_dialogs.h"
#include "presentation/features/time_clock/schedule_reason_dialog.h"

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}

// A position fix that a punch starts early and takes later, waiting for it only as long as the punch allows.
class PositionRequest : public QObject {
    Q_OBJECT
public:
    using Source = std::function<QCoro::Task<std::optional<DevicePosition>>(std::chrono::milliseconds)>;
    PositionRequest(const Source& source, std::chrono::milliseconds limit, QObject* parent);

    // The fix, waiting at most `limit` more for it; none when it is not there by then.
    QCoro::Task<std::optional<DevicePosition>> within(std::chrono::milliseconds limit);

signals:
    void settled();

private:
    QCoro::Task<void> run(Source source, std::chrono::milliseconds limit);

    bool done_ = false;
    std::optional<DevicePosition> fix_;
};

// The worker's five punch actions behind the time clock's buttons. Each collects what the company's rules
// ask (a reason off schedule, the job, a photo, the position, an injury answer, a confirmation of an
// implausible length), sends one request and reloads the time-clock holders. A flow whose view has gone
// ends at its next step without showing anything.
class TimeClockPunchFlow : public QObject {
public:
    struct Hooks {
        // The punch photo; none when the worker closed the capture without one.
        std::function<QCoro::Task<std::optional<QByteArray>>(QWidget*)> capturePhoto;
        PositionRequest::Source position;
        std::function<QCoro::Task<std::optional<ScheduleReason>>(QWidget*, QString label, QString expected,
                                                                 bool isLate)>
            askReason;
        std::function<QCoro::Task<std::optional<JobChoice>>(QWidget*, QList<NearbyJob>)> pickJob;
        std::function<QCoro::Task<std::optional<PunchFields>>(QWidget*)> askInjury;
        // Yes/no questions (length warnings, "Not Clocked In"): true only for an explicit yes.
        std::function<QCoro::Task<bool>(QWidget*, QString title, QString message, QString confirmLabel,
                                        char16_t icon)>
            confirm;
    };
    static Hooks defaultHooks();

    TimeClockPunchFlow(state::ProviderContainer& container, QWidget* view, Hooks hooks);

    bool isProcessing() const { return processing_; }
    bool isLocating() const { return locating_; }
    const std::optional<DevicePosition>& currentPosition() const { return currentPosition_; }
    // Called whenever what the card shows may have changed.
    std::function<void()> changed;
    // The user's clock style ("12h" / "24h"); none while the settings load.
    std::function<std::optional<QString>()> timeFormat;

    QCoro::Task<void> fetchLocation(bool userInitiated = false);
    QCoro::Task<void> checkIn();
    QCoro::Task<void> checkOut();
    QCoro::Task<void> startBreak();
    QCoro::Task<void> endBreak();
    QCoro::Task<void> switchJob();

    // The reason an action needs: "" on schedule, none when the worker cancelled.
    QCoro::Task<std::optional<ScheduleReason>> enforceScheduleReason(QString action, QString label);

private:
    // What a clock-in or -out collects before it is sent: whether a photo is required and was taken, and
    // the position.
    struct PunchEvidence {
        bool photoRule = true;
        bool captured = false;
        std::optional<DevicePosition> position;
    };

    QCoro::Task<std::optional<PunchFields>> pickJobForPunch();
    QCoro::Task<PunchEvidence> gatherEvidence();
    QCoro::Task<void> sendBreak(bool ending, ScheduleReason reason);
    QCoro::Task<bool> takePhoto();
    QCoro::Task<bool> confirmLength(QString title, QString message);
    void setProcessing(bool on);
    void showFailure(std::exception_ptr error);
    bool mounted() const { return !view_.isNull(); }

    state::ProviderContainer& container_;
    QPointer<QWidget> view_;
    Hooks hooks_;
    bool processing_ = false;
    bool checkingIn_ = false;
    bool locating_ = true;
    std::optional<DevicePosition> currentPosition_;
    std::optional<QByteArray> photo_;
};

}  // namespace hm
