#include "presentation/features/accounts/account_type_label.h"

#include "data/models/crm/account_type_item.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

QStringList builtInAccountTypeSlugs() {
    return {QStringLiteral("builder"),   QStringLiteral("contractor"), QStringLiteral("dealer"),
            QStringLiteral("architect"), QStringLiteral("designer"),   QStringLiteral("developer"),
            QStringLiteral("other")};
}

QString accountTypeLabel(const QString& slug) {
    using L = AppLocalizations;
    if (slug == u"builder") return uiText(&L::accountTypeBuilder, "Builder");
    if (slug == u"contractor") return uiText(&L::accountTypeContractor, "Contractor");
    if (slug == u"dealer") return uiText(&L::accountTypeDealer, "Dealer");
    if (slug == u"architect") return uiText(&L::accountTypeArchitect, "Architect");
    if (slug == u"designer") return uiText(&L::accountTypeDesigner, "Designer");
    if (slug == u"developer") return uiText(&L::accountTypeDeveloper, "Developer");
    if (slug == u"other") return uiText(&L::accountTypeOther, "Other");
    return slug;
}

QString accountTypeItemLabel(const AccountTypeItem& type) {
    return type.isBuiltin ? accountTypeLabel(type.slug) : type.name;
}

}  // namespace hm
