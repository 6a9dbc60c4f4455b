#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWebEnginePage;

namespace hm {

// Lets the scripts of one of our own pages post text messages to the application through the browser's
// channel. Before any script of the page runs, `__hmPost(text)` exists (messages wait until the channel is
// up); `pageSideScript` then defines the names the page itself calls.
class WebPageBridge : public QObject {
    Q_OBJECT
public:
    static void install(QWebEnginePage* page, std::function<void(const QString&)> onMessage,
                        const QString& pageSideScript);

    Q_INVOKABLE void post(const QString& message) { onMessage_(message); }

private:
    WebPageBridge(std::function<void(const QString&)> onMessage, QObject* parent)
        : QObject(parent), onMessage_(std::move(onMessage)) {}

    std::function<void(const QString&)> onMessage_;
};

}  // namespace hm
