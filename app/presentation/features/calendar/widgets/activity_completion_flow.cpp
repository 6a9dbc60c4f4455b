#include "presentation/features/calendar/widgets/activity_completion_flow.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/models/project/install_sign_off.h"
#include "data/models/scheduling/calendar_settings.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "data/repositories/install_sign_off_repository.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/widgets/activity_completion_dialog.h"
#include "presentation/features/calendar/widgets/customer_signature_card.h"
#include "presentation/features/calendar/widgets/install_sign_off_form_sheet.h"
#include "presentation/features/calendar/widgets/repair_documentation_sheet.h"
#include "presentation/shared/state/calendar_settings_state.h"

namespace hm {
namespace {

using L = AppLocalizations;

CompletionFlowSteps& installedCompletionSteps() {
    static CompletionFlowSteps steps;
    return steps;
}

QCoro::Task<std::optional<bool>> askInstallSignOffDefault(QWidget* view) {
    return askActivityQuestion(
        view, uiText(&L::installSignOff, "Install Sign-Off"),
        uiText(&L::collectInstallSignOffBeforeComplete, "Collect the install sign-off before completing?"),
        uiText(&L::skipInstallSignOff, "Skip Sign-Off"), uiText(&L::signInstallSignOff, "Sign Sign-Off"),
        Glyph::draw);
}

QCoro::Task<std::optional<bool>> askRepairDocumentationDefault(QWidget* view) {
    return askActivityQuestion(view, uiText(&L::addRepairDocumentation, "Add repair photos and notes?"),
                               uiText(&L::repairDocumentationPrompt, "Document the repair result."),
                               uiText(&L::skip, "Skip"), uiText(&L::confirm, "Confirm"), Glyph::addAPhoto);
}

QCoro::Task<std::optional<bool>> askSignatureDefault(QWidget* view) {
    return askActivityQuestion(view, uiText(&L::customerSignature, "Customer Signature"),
                               uiText(&L::collectSignatureBeforeComplete,
                                      "Would you like to collect the customer signature before completing?"),
                               uiText(&L::skipSignature, "Skip"),
                               uiText(&L::collectSignature, "Collect Signature"), Glyph::draw);
}

// A copy: each run keeps the steps it started with alive while their coroutines run.
CompletionFlowSteps effectiveCompletionSteps() {
    CompletionFlowSteps merged = installedCompletionSteps();
    if (!merged.askInstallSignOff) merged.askInstallSignOff = &askInstallSignOffDefault;
    if (!merged.installSignOffForm) merged.installSignOffForm = &showInstallSignOffFormSheet;
    if (!merged.askRepairDocumentation) merged.askRepairDocumentation = &askRepairDocumentationDefault;
    if (!merged.repairSheet) merged.repairSheet = &showRepairDocumentationSheet;
    if (!merged.askSignature) merged.askSignature = &askSignatureDefault;
    if (!merged.collectSignature) merged.collectSignature = &collectActivitySignature;
    if (!merged.completionDialog) merged.completionDialog = &showActivityCompletionDialog;
    return merged;
}

// The company-wide calendar settings; none when they cannot be read (every switch then asks).
QCoro::Task<std::optional<CalendarSettings>> completionCalendarSettings(state::ProviderContainer& container) {
    try {
        auto read = state::loadedValue(container, calendarSettingsProvider(QString()));
        co_return co_await std::move(read);
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<bool> companyRequiresInstallSignOff(state::ProviderContainer& container) {
    auto read = completionCalendarSettings(container);
    const std::optional<CalendarSettings> settings = co_await std::move(read);
    co_return !settings || settings->requireInstallSignOff;
}

QCoro::Task<bool> companyAsksStageOnCompletion(state::ProviderContainer& container,
                                               const ScheduledActivity& activity) {
    const QString typeKey = activity.typeKeyOrName();
    auto read = completionCalendarSettings(container);
    const std::optional<CalendarSettings> settings = co_await std::move(read);
    co_return !settings || CalendarSettings::stagePromptAppliesTo(settings->stagePromptSkippedTypes, typeKey);
}

// The activity's sign-off, or none. A read that fails (other than "there is none") is shown here and
// counts as not settled, so nothing is completed on a guess.
QCoro::Task<std::optional<std::optional<InstallSignOff>>> readInstallSignOff(
    QPointer<QWidget> view, state::ProviderContainer& container, QString activityId) {
    try {
        auto read = container.read(installSignOffRepositoryProvider())->getForActivity(activityId);
        std::optional<InstallSignOff> signOff = co_await std::move(read);
        co_return std::optional<std::optional<InstallSignOff>>(std::move(signOff));
    } catch (...) {
        if (view)
            SnackBarHelper::showActionFailure(view, std::current_exception(),
                                              uiText(&L::errorLoadingData, "Error loading data"));
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<bool>> runInstallSignOffStep(QPointer<QWidget> view,
                                                       state::ProviderContainer& container,
                                                       QString activityId) {
    const CompletionFlowSteps steps = effectiveCompletionSteps();
    auto first = readInstallSignOff(view, container, activityId);
    const std::optional<std::optional<InstallSignOff>> existing = co_await std::move(first);
    if (!existing || !view) co_return std::nullopt;
    if (*existing && (*existing)->isAccepted) co_return true;
    auto ask = steps.askInstallSignOff(view);
    const std::optional<bool> sign = co_await std::move(ask);
    if (!sign || !view) co_return std::nullopt;
    if (!*sign) co_return false;
    InstallSignOff signOff;
    if (*existing) {
        signOff = **existing;
    } else {
        try {
            auto create = container.read(installSignOffRepositoryProvider())->create(activityId);
            signOff = co_await std::move(create);
        } catch (...) {
            if (view)
                SnackBarHelper::showActionFailure(view, std::current_exception(),
                                                  uiText(&L::errorOccurred, "An error occurred"));
            co_return std::nullopt;
        }
        if (!view) co_return std::nullopt;
    }
    auto form = steps.installSignOffForm(view, container, signOff);
    const std::optional<bool> submitted = co_await std::move(form);
    if (!view || !submitted || !*submitted) co_return std::nullopt;
    auto second = readInstallSignOff(view, container, activityId);
    const std::optional<std::optional<InstallSignOff>> after = co_await std::move(second);
    if (!after || !view) co_return std::nullopt;
    co_return *after && (*after)->isAccepted;
}

QCoro::Task<std::optional<bool>> runRepairDocumentationStep(QPointer<QWidget> view,
                                                            state::ProviderContainer& container,
                                                            ScheduledActivity activity) {
    const CompletionFlowSteps steps = effectiveCompletionSteps();
    auto ask = steps.askRepairDocumentation(view);
    const std::optional<bool> document = co_await std::move(ask);
    if (!document || !view) co_return std::nullopt;
    if (*document) {
        auto sheet = steps.repairSheet(view, container, std::move(activity));
        co_await std::move(sheet);
        if (!view) co_return std::nullopt;
    }
    co_return true;
}

std::optional<QString> activityClientName(const ScheduledActivity& activity) {
    if (!activity.project || !activity.project->client) return std::nullopt;
    const QString name = activity.project->client->name.trimmed();
    if (name.isEmpty()) return std::nullopt;
    return name;
}

}  // namespace

QCoro::Task<std::optional<bool>> askActivityQuestion(QWidget* view, QString title, QString message,
                                                     QString noLabel, QString yesLabel, char16_t icon) {
    ConfirmationOptions options;
    options.title = std::move(title);
    options.message = std::move(message);
    options.cancelLabel = std::move(noLabel);
    options.confirmLabel = std::move(yesLabel);
    options.icon = icon;
    auto ask = ConfirmationDialog::show(view, std::move(options));
    co_return co_await std::move(ask);
}

void setCompletionFlowSteps(CompletionFlowSteps steps) {
    installedCompletionSteps() = std::move(steps);
}

CompletionFlowSteps completionFlowSteps() {
    return effectiveCompletionSteps();
}

QCoro::Task<bool> companyAsksSignatureOnCompletion(state::ProviderContainer& container,
                                                   ScheduledActivity activity) {
    auto read = completionCalendarSettings(container);
    const std::optional<CalendarSettings> settings = co_await std::move(read);
    co_return !settings ||
        CalendarSettings::signaturePromptAppliesTo(settings->signaturePromptTypes, activity.typeKeyOrName());
}

QCoro::Task<std::optional<bool>> ensureInstallSignOff(QString activityId, QWidget* view, bool isInstall,
                                                      state::ProviderContainer& container) {
    QPointer<QWidget> guard(view);
    if (!isInstall) co_return true;
    auto required = companyRequiresInstallSignOff(container);
    if (!co_await std::move(required)) co_return true;
    if (!guard) co_return std::nullopt;
    auto step = runInstallSignOffStep(guard, container, activityId);
    co_return co_await std::move(step);
}

QCoro::Task<std::optional<bool>> runActivityCompletionFlow(ScheduledActivity activity, QWidget* view,
                                                           state::ProviderContainer& container) {
    QPointer<QWidget> guard(view);
    const CompletionFlowSteps steps = effectiveCompletionSteps();
    bool signOffRequired = false;
    if (activity.type == ScheduledActivityType::install) {
        auto required = companyRequiresInstallSignOff(container);
        signOffRequired = co_await std::move(required);
        if (!guard) co_return std::nullopt;
    }
    bool skipSignOff = false;
    if (signOffRequired) {
        auto step = runInstallSignOffStep(guard, container, activity.id);
        const std::optional<bool> accepted = co_await std::move(step);
        if (!accepted || !guard) co_return std::nullopt;
        skipSignOff = !*accepted;
    } else if (activity.type == ScheduledActivityType::repair) {
        auto step = runRepairDocumentationStep(guard, container, activity);
        const std::optional<bool> done = co_await std::move(step);
        if (!done || !guard) co_return std::nullopt;
    } else if (activity.typeTracksTime && activity.customerSignature.value_or(QString()).isEmpty()) {
        auto asks = companyAsksSignatureOnCompletion(container, activity);
        const bool askSignature = co_await std::move(asks);
        if (!guard) co_return std::nullopt;
        if (askSignature) {
            auto ask = steps.askSignature(guard);
            const std::optional<bool> collect = co_await std::move(ask);
            if (!collect || !guard) co_return std::nullopt;
            if (*collect) {
                auto sheet = steps.collectSignature(guard, container, activity);
                const bool stored = co_await std::move(sheet);
                if (!stored || !guard) co_return std::nullopt;
            }
        }
    }
    ActivityCompletionResult result;
    if (activity.typeTracksTime) {
        auto stage = companyAsksStageOnCompletion(container, activity);
        const bool stagePrompt = co_await std::move(stage);
        if (!guard) co_return std::nullopt;
        auto dialog = steps.completionDialog(guard, container, activity, stagePrompt);
        const std::optional<ActivityCompletionResult> answer = co_await std::move(dialog);
        if (!answer || !guard) co_return std::nullopt;
        result = *answer;
    }
    auto complete = completeActivity(container, activity.id, activity.projectId, skipSignOff,
                                     CompletionExtras{result.followUpTaskId, result.projectStage});
    const ApiActionResult outcome = co_await std::move(complete);
    if (guard) {
        if (outcome.success())
            SnackBarHelper::showSuccess(guard, uiText(&L::activityCompletedSuccess, "Activity completed!"));
        else
            SnackBarHelper::showActionFailure(
                guard, outcome.error(), uiText(&L::errorCompletingActivityMsg, "Error completing activity"));
    }
    co_return outcome.success();
}

QCoro::Task<bool> collectActivitySignature(QWidget* view, state::ProviderContainer& container,
                                           ScheduledActivity activity) {
    const QString activityId = activity.id;
    const std::optional<QString> clientName = activityClientName(activity);
    state::ProviderContainer* store = &container;
    AppBottomSheet::Builder builder = [store, activityId, clientName](AppBottomSheet* sheet) -> QWidget* {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(16, 8, 16, 16);
        CustomerSignatureCardOptions options;
        options.canCollect = true;
        options.startCapturing = true;
        options.initialCustomerName = clientName;
        QPointer<AppBottomSheet> guard(sheet);
        options.onSave = [store, activityId, guard](QString dataUrl, QString name) -> QCoro::Task<> {
            auto call = saveSignature(*store, activityId, name, dataUrl);
            const ApiActionResult result = co_await std::move(call);
            // A signature that was not stored is not reported as stored: the card keeps the pad open.
            if (!result.success()) {
                if (result.error()) std::rethrow_exception(result.error());
                throw std::runtime_error("signature not saved");
            }
            if (guard) guard->finish(QVariant(true));
        };
        auto* card = new CustomerSignatureCard(std::move(options), body);
        column->addWidget(card);
        return body;
    };
    auto shown = AppBottomSheet::show(view, std::move(builder), 0.8, false);
    const std::optional<QVariant> closed = co_await std::move(shown);
    co_return closed && closed->toBool();
}

}  // namespace hm
