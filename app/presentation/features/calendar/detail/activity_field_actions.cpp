#include "presentation/features/calendar/detail/activity_field_actions.h"

#include <QFileInfo>
#include <QPointer>

#include "core/async/time_limit.h"
#include "core/services/location_platform.h"
#include "core/services/location_service.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/images/desktop_image_picker.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/detail/activity_detail_rules.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/activity_completion_flow.h"

namespace hm {
namespace {

using L = AppLocalizations;
using namespace std::chrono_literals;

FieldVisitPrompts& installedFieldPrompts() {
    static FieldVisitPrompts prompts;
    return prompts;
}

QCoro::Task<bool> askFieldQuestion(QWidget* view, QString title, QString message, QString noLabel,
                                   QString yesLabel, char16_t icon) {
    auto ask = askActivityQuestion(view, std::move(title), std::move(message), std::move(noLabel),
                                   std::move(yesLabel), icon);
    const std::optional<bool> answer = co_await std::move(ask);
    co_return answer.value_or(false);  // closing the question counts as no
}

QCoro::Task<bool> askSignatureNowDefault(QWidget* view) {
    return askFieldQuestion(
        view, uiText(&L::customerSignature, "Customer Signature"),
        uiText(&L::collectSignatureNowQuestion, "Would you like to collect the customer signature now?"),
        uiText(&L::skipSignature, "Skip"), uiText(&L::collectSignature, "Collect Signature"), Glyph::draw);
}

QCoro::Task<bool> askPhotosNowDefault(QWidget* view) {
    return askFieldQuestion(view, uiText(&L::photos, "Photos"),
                            uiText(&L::addPhotosNowQuestion, "Would you like to add photos now?"),
                            uiText(&L::later, "Later"), uiText(&L::addPhotos, "Add photos"),
                            Glyph::addAPhoto);
}

QCoro::Task<> checkoutSignatureDefault(QWidget* view, state::ProviderContainer& container,
                                       ScheduledActivity activity) {
    auto sheet = collectActivitySignature(view, container, std::move(activity));
    co_await std::move(sheet);
}

QCoro::Task<> afterPhotoDefault(QWidget* view, state::ProviderContainer& container,
                                ScheduledActivity activity) {
    QPointer<QWidget> guard(view);
    // The desktop has no camera: the gallery is the one source.
    auto pick = appImagePickerService().pickImageAsBytes(guard.data());
    const std::optional<PickedImage> picked = co_await std::move(pick);
    if (!picked || !guard) co_return;
    auto upload = uploadActivityPhoto(container, activity.id, picked->bytes,
                                      QFileInfo(picked->name).fileName(), QStringLiteral("after"));
    const ApiActionResult result = co_await std::move(upload);
    if (guard && !result.success())
        SnackBarHelper::showActionFailure(guard, result.error(),
                                          uiText(&L::uploadFailed, "Failed to upload files"));
}

FieldVisitPrompts effectiveFieldPrompts() {
    FieldVisitPrompts prompts = installedFieldPrompts();
    if (!prompts.position) prompts.position = &bestEffortPosition;
    if (!prompts.askSignatureNow) prompts.askSignatureNow = &askSignatureNowDefault;
    if (!prompts.askPhotosNow) prompts.askPhotosNow = &askPhotosNowDefault;
    if (!prompts.signatureSheet) prompts.signatureSheet = &checkoutSignatureDefault;
    if (!prompts.afterPhoto) prompts.afterPhoto = &afterPhotoDefault;
    return prompts;
}

void reportFieldOutcome(QWidget* view, const ApiActionResult& result, const QString& success,
                        const QString& fallback) {
    if (!view) return;
    if (result.success())
        SnackBarHelper::showSuccess(view, success);
    else
        SnackBarHelper::showActionFailure(view, result.error(), fallback);
}

QCoro::Task<> runFieldStep(QPointer<QWidget> guard, QCoro::Task<ApiActionResult> call, QString success,
                           QString fallback) {
    const ApiActionResult result = co_await std::move(call);
    reportFieldOutcome(guard, result, success, fallback);
}

}  // namespace

void setFieldVisitPrompts(FieldVisitPrompts prompts) {
    installedFieldPrompts() = std::move(prompts);
}

QCoro::Task<std::optional<DevicePosition>> bestEffortPosition() {
    try {
        auto permission = awaitWithLimit<LocationPermission>(
            [] { return LocationService::instance().checkPermission(); }, 3s);
        if (!isLocationGranted(co_await std::move(permission))) co_return std::nullopt;
        auto fix = awaitWithLimit<std::optional<DevicePosition>>(
            [] { return LocationService::instance().currentPosition(10s); }, 12s);
        co_return co_await std::move(fix);
    } catch (...) {
        co_return std::nullopt;  // a time-out or a failing source: the request goes without a position
    }
}

QCoro::Task<> handleStartTravel(QWidget* view, state::ProviderContainer& container,
                                ScheduledActivity activity) {
    QPointer<QWidget> guard(view);
    auto call = startTravel(container, activity.id);
    const TravelResult outcome = co_await std::move(call);
    if (!guard) co_return;
    if (outcome.result.success()) {
        if (outcome.sms && *outcome.sms != u"sent" && *outcome.sms != u"already_sent") {
            SnackBarHelper::showWarning(guard, travelSmsStatusText(*outcome.sms));
            co_return;
        }
        SnackBarHelper::showSuccess(guard, outcome.sms ? travelSmsStatusText(*outcome.sms)
                                                       : uiText(&L::travelStarted, "Travel started!"));
        co_return;
    }
    SnackBarHelper::showActionFailure(guard, outcome.result.error(),
                                      uiText(&L::errorStartingTravel, "Error starting travel"));
}

QCoro::Task<> handleCheckIn(QWidget* view, state::ProviderContainer& container, ScheduledActivity activity) {
    QPointer<QWidget> guard(view);
    const FieldVisitPrompts prompts = effectiveFieldPrompts();
    auto where = prompts.position();
    const std::optional<DevicePosition> position = co_await std::move(where);
    // The check-in goes out even when the page closed while the position was sought: the crew did arrive.
    auto call = checkIn(container, activity.id, position ? std::optional(position->latitude) : std::nullopt,
                        position ? std::optional(position->longitude) : std::nullopt);
    const ApiActionResult result = co_await std::move(call);
    reportFieldOutcome(guard, result, uiText(&L::checkInSuccess, "Check-in successful!"),
                       uiText(&L::errorCheckIn, "Error checking in"));
}

QCoro::Task<> handlePause(QWidget* view, state::ProviderContainer& container, ScheduledActivity activity) {
    return runFieldStep(view, pauseActivity(container, activity.id), uiText(&L::jobPaused, "Job paused"),
                        uiText(&L::errorPausing, "Error pausing activity"));
}

QCoro::Task<> handleResume(QWidget* view, state::ProviderContainer& container, ScheduledActivity activity) {
    return runFieldStep(view, resumeActivity(container, activity.id), uiText(&L::jobResumed, "Job resumed"),
                        uiText(&L::errorResuming, "Error resuming activity"));
}

QCoro::Task<> handleCheckOut(QWidget* view, state::ProviderContainer& container, ScheduledActivity activity) {
    QPointer<QWidget> guard(view);
    const FieldVisitPrompts prompts = effectiveFieldPrompts();
    auto where = prompts.position();
    const std::optional<DevicePosition> position = co_await std::move(where);
    if (!guard) co_return;
    auto signOff =
        ensureInstallSignOff(activity.id, guard, activity.type == ScheduledActivityType::install, container);
    const std::optional<bool> signedOff = co_await std::move(signOff);
    if (!signedOff || !guard) co_return;
    auto call = checkOut(container, activity.id, position ? std::optional(position->latitude) : std::nullopt,
                         position ? std::optional(position->longitude) : std::nullopt, !*signedOff);
    const ApiActionResult result = co_await std::move(call);
    if (!guard) co_return;
    if (!result.success()) {
        SnackBarHelper::showActionFailure(guard, result.error(),
                                          uiText(&L::errorCheckOut, "Error checking out"));
        co_return;
    }
    SnackBarHelper::showSuccess(guard, uiText(&L::checkOutSuccess, "Check-out successful!"));
    ScheduledActivity current = activity;
    const state::AsyncValue<ScheduledActivity> fresh = container.read(activityDetailProvider(activity.id));
    if (fresh.hasValue()) current = fresh.value();
    if (current.customerSignature.value_or(QString()).isEmpty()) {
        auto asks = companyAsksSignatureOnCompletion(container, current);
        const bool companyAsks = co_await std::move(asks);
        if (companyAsks && guard) {
            auto ask = prompts.askSignatureNow(guard);
            const bool collect = co_await std::move(ask);
            if (collect && guard) {
                auto sheet = prompts.signatureSheet(guard, container, current);
                co_await std::move(sheet);
            }
        }
    }
    if (!guard) co_return;
    auto ask = prompts.askPhotosNow(guard);
    const bool photos = co_await std::move(ask);
    if (!photos || !guard) co_return;
    auto step = prompts.afterPhoto(guard, container, current);
    co_await std::move(step);
}

}  // namespace hm
