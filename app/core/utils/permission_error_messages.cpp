#include "core/utils/permission_error_messages.h"

#include <memory>

#include "core/errors/app_exception.h"
#include "core/errors/app_exception_kinds.h"
#include "core/network/transport_error.h"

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

namespace {

QString appExceptionUserMessage(const AppException& error, const CoreTexts& texts,
                                const PermissionLabels& catalogue) {
    if (const auto* denied = dynamic_cast<const PermissionDeniedException*>(&error))
        return permissionDeniedUserMessage(texts, denied->requiredPermission(), catalogue);
    if (dynamic_cast<const ForbiddenException*>(&error)) return forbiddenUserMessage(error.message(), texts);
    return error.message();
}

}  // namespace

QString apiErrorUserMessage(const std::exception_ptr& error, const CoreTexts& texts,
                            const PermissionLabels& catalogue) {
    if (!error) return texts.errorOccurred();
    try {
        std::rethrow_exception(error);
    } catch (const AppException& e) {
        return appExceptionUserMessage(e, texts, catalogue);
    } catch (const TransportError& e) {
        const std::shared_ptr<AppException> mapped = AppException::fromTransportError(e);
        return appExceptionUserMessage(*mapped, texts, catalogue);
    } catch (...) {
        return texts.errorOccurred();
    }
}

}  // namespace hm::permission_errors
