#include "modules/web/engine_web_view.h"

#include <QWebEngineProfile>

#include "modules/web/engine_web_page.h"
#include "modules/web/web_page_bridge.h"

namespace hm {

EngineWebView::EngineWebView(const WebViewRules& rules, QWidget* parent) : QWebEngineView(parent) {
    // A camera page gets a profile of its own, which must outlive its page (see the destructor).
    if (rules.kind == WebViewRules::Kind::camera) ownProfile_ = EngineWebPage::ownProfile(rules, nullptr);
    QWebEngineProfile* profile = ownProfile_ ? ownProfile_ : EngineWebPage::sharedProfile(rules);
    auto* page = new EngineWebPage(rules, profile, this);
    if (rules.onMessage) WebPageBridge::install(page, rules.onMessage, rules.bridgeScript);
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
