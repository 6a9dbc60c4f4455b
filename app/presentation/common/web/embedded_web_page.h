#pragma once

#include "presentation/common/modules/module_web_view.h"

namespace hm {

// The rules of a page of the embedded browser, which can only show what it was given. Pop-up windows are
// denied. `content` pages show HTML the application holds: no script, nothing fetched from the network or
// from files, no navigation; clicked web links go to the system browser. `live` pages show one web address
// with its scripts; they may only move to other web addresses. `editor` pages run the application's own
// editor page from its resources with scripts on, and reach nothing else.
class EmbeddedWebPage {
public:
    enum class Kind { content, live, editor };

    // Whether a page of `kind` may show `url`; a clicked link on a content page is never followed inside.
    static bool navigationAllowed(Kind kind, const QUrl& url, bool linkClicked, bool isMainFrame);
    // Whether a page of `kind` may fetch `url`.
    static bool fetchAllowed(Kind kind, const QUrl& url);
    static WebViewRules rules(Kind kind);

    // A view of the embedded browser over a page made by `rules`; null when the web module cannot be loaded
    // (`HeavyModules::problem` says why).
    static ModuleWebView* createView(const WebViewRules& rules, QWidget* parent);
};

}  // namespace hm
