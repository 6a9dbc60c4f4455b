#include "presentation/common/web/page_bridge.h"

#include <QJsonDocument>

#include "core/log/debug_console.h"

namespace hm {

std::optional<QJsonObject> readPageMessage(const QString& text, const QString& errorPrefix) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (document.isObject()) return document.object();
    debugPrint(errorPrefix + (error.error != QJsonParseError::NoError ? error.errorString()
                                                                      : QStringLiteral("not an object")));
    return std::nullopt;
}

}  // namespace hm
