#include "presentation/features/onboarding/fabricator_onboarding_steps.h"

#include "l10n/app_localizations.h"

namespace hm {

QList<FabricatorOnboardingStep> fabricatorOnboardingSteps(const AppLocalizations& l) {
    return {
        {0xebcb,  // handshake
         0xFF15181B,
         l.fabricatorOnboardingWelcomeTitle(),
         l.fabricatorOnboardingWelcomeDescription(),
         {l.fabricatorOnboardingWelcomeFeature1(), l.fabricatorOnboardingWelcomeFeature2(),
          l.fabricatorOnboardingWelcomeFeature3()}},
        {0xe7fb,  // people
         0xFF545C62,
         l.fabricatorOnboardingCrmTitle(),
         l.fabricatorOnboardingCrmDescription(),
         {l.fabricatorOnboardingCrmFeature1(), l.fabricatorOnboardingCrmFeature2(),
          l.fabricatorOnboardingCrmFeature3()}},
        {0xeb7f,  // view_kanban
         0xFF2B7A48,
         l.fabricatorOnboardingKanbanTitle(),
         l.fabricatorOnboardingKanbanDescription(),
         {l.fabricatorOnboardingKanbanFeature1(), l.fabricatorOnboardingKanbanFeature2(),
          l.fabricatorOnboardingKanbanFeature3()}},
        // The estimates page keeps the drawing page's texts under the estimates heading.
        {0xea3b,  // architecture
         0xFFC40F68,
         l.transitionGroupQuotes(),
         l.fabricatorOnboardingDrawingDescription(),
         {l.fabricatorOnboardingDrawingFeature1(), l.fabricatorOnboardingDrawingFeature2(),
          l.fabricatorOnboardingDrawingFeature3()}},
        {0xf1b6,  // request_quote
         0xFF8C5A00,
         l.fabricatorOnboardingQuotesTitle(),
         l.fabricatorOnboardingQuotesDescription(),
         {l.fabricatorOnboardingQuotesFeature1(), l.fabricatorOnboardingQuotesFeature2(),
          l.fabricatorOnboardingQuotesFeature3()}},
        {0xeb9b,  // rocket_launch
         0xFF15181B,
         l.fabricatorOnboardingReadyTitle(),
         l.fabricatorOnboardingReadyDescription(),
         {l.fabricatorOnboardingReadyFeature1(), l.fabricatorOnboardingReadyFeature2(),
          l.fabricatorOnboardingReadyFeature3()}},
    };
}

}  // namespace hm
