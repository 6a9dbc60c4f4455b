#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

#include "core/services/position_source.h"

class QWidget;

namespace hm {

struct ScheduledActivity;
namespace state {
class ProviderContainer;
}

// The questions and the device position of the field visit; tests answer them instead of a person and a
// device. A missing entry falls back to the real dialog or service.
struct FieldVisitPrompts {
    std::function<QCoro::Task<std::optional<DevicePosition>>()> position;
    std::function<QCoro::Task<bool>(QWidget*)> askSignatureNow;
    std::function<QCoro::Task<bool>(QWidget*)> askPhotosNow;
    // Closes after the signature was stored, or when the user leaves it.
    std::function<QCoro::Task<>(QWidget*, state::ProviderContainer&, ScheduledActivity)> signatureSheet;
    std::function<QCoro::Task<>(QWidget*, state::ProviderContainer&, ScheduledActivity)> afterPhoto;
};
void setFieldVisitPrompts(FieldVisitPrompts prompts);

// The device position when it can be had without asking: a granted permission within 3 s, then one fix
// within 12 s. Anything else (no source, denied, a time-out, a failure) is no position, never an error.
QCoro::Task<std::optional<DevicePosition>> bestEffortPosition();

// The visit's steps from the activity page; each shows its own outcome while `view` is still there.
QCoro::Task<> handleStartTravel(QWidget* view, state::ProviderContainer& container,
                                ScheduledActivity activity);
QCoro::Task<> handleCheckIn(QWidget* view, state::ProviderContainer& container, ScheduledActivity activity);
QCoro::Task<> handlePause(QWidget* view, state::ProviderContainer& container, ScheduledActivity activity);
QCoro::Task<> handleResume(QWidget* view, state::ProviderContainer& container, ScheduledActivity activity);
// Position first, then the install sign-off (an unsettled one sends nothing), the check-out, and the offers
// of the customer's signature and an "after" photo.
QCoro::Task<> handleCheckOut(QWidget* view, state::ProviderContainer& container, ScheduledActivity activity);

}  // namespace hm
