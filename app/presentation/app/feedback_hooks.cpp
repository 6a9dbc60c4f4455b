#include "presentation/app/feedback_hooks.h"

#include "core/network/email_unverified_manager.h"
#include "core/services/app_review_service.h"
#include "core/utils/core_texts.h"
#include "core/utils/permission_error_messages.h"
#include "data/models/team_permission_group.h"
#include "l10n/core_texts_lookup.h"
#include "l10n/permission_texts.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

// Built at each refusal rather than kept: the labels are in the language installed at that moment.
permission_errors::PermissionLabels permissionLabelsInUiLanguage() {
    const AppLocalizations& texts = uiTexts();
    permission_errors::PermissionLabels flat;
    const auto lookup = [&texts](std::string_view getter) { return PermissionTexts::text(texts, getter); };
    for (const TeamPermissionGroup& group : TeamPermissionGroup::groups(lookup)) {
        for (const TeamPermissionDef& permission : group.permissions)
            flat.append({permission.key, permission.label});
    }
    return flat;
}

}  // namespace

void installFeedbackHooks() {
    installErrorTextsLookup();
    SnackBarHelper::Hooks hooks;
    hooks.emailPromptJustShown = [](const QString& message) {
        return EmailUnverifiedManager::justShown(message);
    };
    hooks.noteError = [] { AppReviewService::noteError(); };
    hooks.apiErrorUserMessage = [](std::exception_ptr error) {
        return permission_errors::apiErrorUserMessage(error, CoreTextsOf<AppLocalizations>(uiTexts()),
                                                      permissionLabelsInUiLanguage());
    };
    SnackBarHelper::setHooks(std::move(hooks));
}

}  // namespace hm
