#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace hm {

// What a page of the embedded browser may do, decided by the application and applied by the web module.
struct WebViewRules {
    enum class Kind { content, live, editor, camera };
    Kind kind = Kind::content;
    QColor background = Qt::white;
    // Whether the page may show `url`; asked for every navigation.
    std::function<bool(const QUrl& url, bool linkClicked, bool isMainFrame)> allowNavigation;
    // A link the user clicked in the page, before `allowNavigation` decides whether it opens inside.
    std::function<void(const QUrl& url)> onLinkClicked;
    // What the page may fetch; absent: anything (pages of one web address).
    std::function<bool(const QUrl& url)> allowFetch;
    // Whether the page of `origin` may use the camera; absent: never.
    std::function<bool(const QUrl& origin)> allowCamera;
    // Messages the page's scripts post; with it, `__hmPost(text)` exists before any script of the page runs
    // and `bridgeScript` then defines the names the page itself calls.
    std::function<void(const QString& message)> onMessage;
    QString bridgeScript;
    std::function<void()> onLoadStarted;
    std::function<void(bool ok)> onLoadFinished;
    // The page's render process ended abnormally (crashed or was killed).
    std::function<void(int exitCode)> onRenderProcessEnded;
};

// A view of the embedded browser made by the web module. It is a widget owned by its parent; deleting the
// widget deletes the view.
class ModuleWebView {
public:
    virtual ~ModuleWebView() = default;
    virtual QWidget* widget() = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void runJavaScript(const QString& script) = 0;
};

}  // namespace hm
