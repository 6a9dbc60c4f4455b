#include "presentation/features/clients/client_kind_label.h"

#include "data/models/crm/client.h"
#include "l10n/app_localizations.h"
#include "presentation/features/clients/client_type_label.h"

namespace hm {

std::optional<QString> ClientKindLabel::businessKind(const Client& client, const AppLocalizations& texts) {
    if (client.type != ClientType::dealer) return std::nullopt;
    if (client.dealerTypeCustom) {
        const QString custom = client.dealerTypeCustom->trimmed();
        if (!custom.isEmpty()) return custom;
    }
    if (client.dealerType) return DealerTypeLabel::localized(*client.dealerType, texts);
    return texts.clientTypeBusiness();
}

QString ClientKindLabel::kindLabel(const Client& client, const AppLocalizations& texts) {
    const std::optional<QString> kind = businessKind(client, texts);
    const QString business = texts.clientTypeBusiness();
    if (kind && *kind != business) return business + QStringLiteral(" · ") + *kind;
    return ClientTypeLabel::localized(client.type, texts);
}

}  // namespace hm
