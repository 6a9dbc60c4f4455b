#pragma once

#include <QWebEnginePage>

#include "presentation/common/modules/module_web_view.h"

namespace hm {

// A page of the embedded browser that follows the rules of its spec: navigations, fetches and the camera
// are allowed only as the spec says, pop-up windows never. Content, live and editor pages each share one
// private in-memory profile per kind; a camera page has its own, which `ownProfile` makes.
class EngineWebPage : public QWebEnginePage {
public:
    EngineWebPage(const WebViewSpec& spec, QWebEngineProfile* profile, QObject* parent);

    static QWebEngineProfile* sharedProfile(const WebViewSpec& spec);
    static QWebEngineProfile* ownProfile(const WebViewSpec& spec, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    WebViewSpec spec_;
};

}  // namespace hm
