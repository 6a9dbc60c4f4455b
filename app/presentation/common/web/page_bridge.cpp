#include "presentation/common/web/page_bridge.h"

#include <QFile>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "core/log/debug_console.h"

namespace hm {

namespace {

class PageBridge : public QObject {
    Q_OBJECT
public:
    PageBridge(std::function<void(const QString&)> onMessage, QObject* parent)
        : QObject(parent), onMessage_(std::move(onMessage)) {}
    Q_INVOKABLE void post(const QString& message) { onMessage_(message); }

private:
    std::function<void(const QString&)> onMessage_;
};

QString channelScript() {
    QFile channelJs(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    channelJs.open(QIODevice::ReadOnly);
    return QString::fromUtf8(channelJs.readAll()) + QStringLiteral(R"JS(
(function(){
  var queue = [], bridge = null;
  window.__hmPost = function(text){ if (bridge) bridge.post(text); else queue.push(text); };
  new QWebChannel(qt.webChannelTransport, function(channel){
    bridge = channel.objects.bridge; queue.forEach(function(t){ bridge.post(t); }); queue = [];
  });
})();
)JS");
}

}  // namespace

void installPageBridge(QWebEnginePage* page, std::function<void(const QString&)> onMessage,
                       const QString& pageSideScript) {
    auto* channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("bridge"), new PageBridge(std::move(onMessage), channel));
    page->setWebChannel(channel);
    QWebEngineScript script;
    script.setName(QStringLiteral("page-bridge"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(channelScript() + pageSideScript);
    page->scripts().insert(script);
}

std::optional<QJsonObject> readPageMessage(const QString& text, const QString& errorPrefix) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (document.isObject()) return document.object();
    debugPrint(errorPrefix + (error.error != QJsonParseError::NoError ? error.errorString()
                                                                      : QStringLiteral("not an object")));
    return std::nullopt;
}

}  // namespace hm

#include "page_bridge.moc"
