#pragma once

#include <QWebEnginePage>

#include "presentation/common/modules/module_web_view.h"

namespace hm {

// A page of the embedded browser that follows its rules: navigations, fetches and the camera
// are allowed only as the rules say, pop-up windows never. Content, live and editor pages each share one
// private in-memory profile per kind; a camera page has its own, which `ownProfile` makes.
class EngineWebPage : public QWebEnginePage {
public:
    EngineWebPage(const WebViewRules& rules, QWebEngineProfile* profile, QObject* parent);

    static QWebEngineProfile* sharedProfile(const WebViewRules& rules);
    static QWebEngineProfile* ownProfile(const WebViewRules& rules, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    WebViewRules rules_;
};

}  // namespace hm
