#include "modules/web/engine_web_view.h"

#include <QWebEngineProfile>

#include "modules/web/engine_web_page.h"
#include "modules/web/web_page_bridge.h"

namespace hm {

EngineWebView::EngineWebView(const WebViewSpec& spec, QWidget* parent) : QWebEngineView(parent) {
    // A camera page gets a profile of its own, which must outlive its page (see the destructor).
    if (spec.kind == WebViewSpec::Kind::camera) ownProfile_ = EngineWebPage::ownProfile(spec, nullptr);
    QWebEngineProfile* profile = ownProfile_ ? ownProfile_ : EngineWebPage::sharedProfile(spec);
    auto* page = new EngineWebPage(spec, profile, this);
    if (spec.onMessage) WebPageBridge::install(page, spec.onMessage, spec.bridgeScript);
    setPage(page);
}

EngineWebView::~EngineWebView() {
    if (!ownProfile_) return;
    delete page();
    delete ownProfile_;
}

void EngineWebView::setHtml(const QString& html, const QUrl& baseUrl) {
    page()->setHtml(html, baseUrl);
}

void EngineWebView::load(const QUrl& url) {
    QWebEngineView::load(url);
}

void EngineWebView::runJavaScript(const QString& script) {
    if (page()) page()->runJavaScript(script);
}

}  // namespace hm
