#include "modules/web/web_page_bridge.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace hm {
namespace {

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

void WebPageBridge::install(QWebEnginePage* page, std::function<void(const QString&)> onMessage,
                            const QString& pageSideScript) {
    auto* channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("bridge"), new WebPageBridge(std::move(onMessage), channel));
    page->setWebChannel(channel);
    QWebEngineScript script;
    script.setName(QStringLiteral("page-bridge"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(channelScript() + pageSideScript);
    page->scripts().insert(script);
}

}  // namespace hm
