#include "core/services/firebase_service.h"

#include <QJsonDocument>

#include "core/log/debug_console.h"

namespace hm {

void FirebaseService::logEvent(const QString& /*name*/, const QVariantMap& /*parameters*/) {}

void FirebaseService::logQualifyLead(const QString& stage) {
    logEvent(QStringLiteral("qualify_lead"), {{QStringLiteral("stage"), stage}});
}

PerformanceTrace FirebaseService::createTrace(const QString& name) {
    return PerformanceTrace(name);
}

void FirebaseService::navigateBasedOnNotificationData(const QJsonObject& data) {
    debugPrint(QStringLiteral("Dados da notificação: ") +
               QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
}

void HapticService::buttonPress() {}
void HapticService::deletion() {}
void HapticService::refreshTrigger() {}

QVariantMap GtagService::signupSource() {
    return {{QStringLiteral("platform"), QStringLiteral("windows")}};
}

std::optional<QString> siteGaClientId() {
    return std::nullopt;
}

}  // namespace hm
