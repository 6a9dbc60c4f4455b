#include "presentation/common/web/embedded_web_page.h"

#include "presentation/common/modules/heavy_modules.h"
#include "presentation/common/modules/module_apis.h"
#include "presentation/common/web/web_view_support.h"

namespace hm {

namespace {

bool isInlineScheme(const QString& scheme) {
    return scheme == QLatin1String("data") || scheme == QLatin1String("about") ||
           scheme == QLatin1String("blob");
}

WebViewRules::Kind webViewKindOf(EmbeddedWebPage::Kind kind) {
    switch (kind) {
        case EmbeddedWebPage::Kind::content:
            return WebViewRules::Kind::content;
        case EmbeddedWebPage::Kind::live:
            return WebViewRules::Kind::live;
        case EmbeddedWebPage::Kind::editor:
            return WebViewRules::Kind::editor;
    }
    return WebViewRules::Kind::content;
}

}  // namespace

bool EmbeddedWebPage::navigationAllowed(Kind kind, const QUrl& url, bool linkClicked, bool isMainFrame) {
    const QString scheme = url.scheme();
    if (kind == Kind::live)
        return scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
               (!isMainFrame && isInlineScheme(scheme));
    // Only the document handed to setHtml (a data: or about: address, or the editor's resource) is shown.
    if (kind == Kind::editor)
        return !linkClicked && (isInlineScheme(scheme) || scheme == QLatin1String("qrc"));
    return !linkClicked && isInlineScheme(scheme);
}

bool EmbeddedWebPage::fetchAllowed(Kind kind, const QUrl& url) {
    const QString scheme = url.scheme();
    if (kind == Kind::live) return true;
    return isInlineScheme(scheme) || (kind == Kind::editor && scheme == QLatin1String("qrc"));
}

WebViewRules EmbeddedWebPage::rules(Kind kind) {
    WebViewRules rules;
    rules.kind = webViewKindOf(kind);
    rules.allowNavigation = [kind](const QUrl& url, bool linkClicked, bool isMainFrame) {
        return navigationAllowed(kind, url, linkClicked, isMainFrame);
    };
    if (kind != Kind::live) {
        rules.onLinkClicked = [](const QUrl& url) { openWebLink(url); };
        rules.allowFetch = [kind](const QUrl& url) { return fetchAllowed(kind, url); };
    }
    return rules;
}

ModuleWebView* EmbeddedWebPage::createView(const WebViewRules& rules, QWidget* parent) {
    const WebModuleApi* web = HeavyModules::web();
    return web ? web->createView(rules, parent) : nullptr;
}

}  // namespace hm
