#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace hm {

// Our own pages post text messages through the browser's channel (`WebViewRules::onMessage`).
// One message of a page as a JSON object; anything else is logged as `errorPrefix` and the problem.
std::optional<QJsonObject> readPageMessage(const QString& text, const QString& errorPrefix);

}  // namespace hm
