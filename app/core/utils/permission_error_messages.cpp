#include "core/utils/permission_error_messages.h"

namespace hm::permission_errors {

QString permissionDeniedUserMessage(const CoreTexts& texts, const std::optional<QString>& key,
                                    const PermissionLabels& catalogue) {
    if (key && !key->isEmpty())
        return texts.permissionDeniedRequiredMessage(permissionLabelForKey(*key, catalogue));
    return texts.permissionDeniedMessage() + QLatin1Char(' ') + texts.accessDeniedHint();
}

QString permissionLabelForKey(const QString& key, const PermissionLabels& catalogue) {
    for (const auto& [definitionKey, label] : catalogue) {
        if (definitionKey == key) return label;
    }
    return key;
}

bool isGenericForbiddenMessage(const QString& message, const CoreTexts& texts) {
    static const char16_t* const kGeneric[] = {u"this action is unauthorized", u"access forbidden",
                                               u"forbidden", u"unauthorized", u"auth.forbidden"};
    const QString lower = message.toLower();
    for (const char16_t* generic : kGeneric) {
        if (lower.contains(QStringView(generic))) return true;
    }
    return message == texts.accessForbidden() || message == texts.accessDeniedMessage();
}

QString forbiddenUserMessage(const QString& message, const CoreTexts& texts) {
    const QString trimmed = message.trimmed();
    if (!trimmed.isEmpty() && !isGenericForbiddenMessage(trimmed, texts)) return trimmed;
    return texts.accessDeniedMessage();
}

}  // namespace hm::permission_errors
