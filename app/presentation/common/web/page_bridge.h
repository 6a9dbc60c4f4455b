#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>

class QWebEnginePage;

namespace hm {

// Lets the scripts of one of our own pages post text messages to the application through the browser's
// channel. Before any script of the page runs, `__hmPost(text)` exists (messages wait until the channel is
// up); `pageSideScript` then defines the names the page itself calls.
void installPageBridge(QWebEnginePage* page, std::function<void(const QString&)> onMessage,
                       const QString& pageSideScript);

// One message of a page as a JSON object; anything else is logged as `errorPrefix` and the problem.
std::optional<QJsonObject> readPageMessage(const QString& text, const QString& errorPrefix);

}  // namespace hm
