#include "presentation/features/clients/client_type_label.h"

#include "l10n/app_localizations.h"

namespace hm {

QString ClientTypeLabel::localized(ClientType type, const AppLocalizations& texts) {
    return type == ClientType::dealer ? texts.clientTypeBusiness() : texts.clientTypeIndividual();
}

QString DealerTypeLabel::localized(DealerType type, const AppLocalizations& texts) {
    switch (type) {
        case DealerType::contractor:
            return texts.dealerTypeContractor();
        case DealerType::dealer:
            return texts.dealerTypeDealer();
        case DealerType::designer:
            return texts.dealerTypeDesigner();
        case DealerType::other:
            return texts.accountTypeOther();
    }
    return {};
}

}  // namespace hm
