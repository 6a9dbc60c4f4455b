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

WebViewSpec::Kind webViewKindOf(EmbeddedWebPage::Kind kind) {
    switch (kind) {
        case EmbeddedWebPage::Kind::content:
            return WebViewSpec::Kind::content;
        case EmbeddedWebPage::Kind::live:
            return WebViewSpec::Kind::live;
        case EmbeddedWebPage::Kind::editor:
            return WebViewSpec::Kind::editor;
    }
    return WebViewSpec::Kind::content;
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

WebViewSpec EmbeddedWebPage::spec(Kind kind) {
    WebViewSpec spec;
    spec.kind = webViewKindOf(kind);
    spec.allowNavigation = [kind](const QUrl& url, bool linkClicked, bool isMainFrame) {
        return navigationAllowed(kind, url, linkClicked, isMainFrame);
    };
    if (kind != Kind::live) {
        spec.onLinkClicked = [](const QUrl& url) { openWebLink(url); };
        spec.allowFetch = [kind](const QUrl& url) { return fetchAllowed(kind, url); };
    }
    return spec;
}

ModuleWebView* EmbeddedWebPage::createView(const WebViewSpec& spec, QWidget* parent) {
    const WebModuleApi* web = HeavyModules::web();
    return web ? web->createView(spec, parent) : nullptr;
}

}  // namespace hm
