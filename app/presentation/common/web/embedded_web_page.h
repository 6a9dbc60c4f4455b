#pragma once

#include <QWebEnginePage>

namespace hm {

// A page of the embedded browser that can only show what it was given. Pop-up windows are denied.
// `content` pages show HTML the application holds: no script, nothing fetched from the network or from files,
// no navigation; clicked web links go to the system browser. `live` pages show one web address with its
// scripts; they may only move to other web addresses. `editor` pages run the application's own editor page
// from its resources with scripts on, and reach nothing else.
class EmbeddedWebPage : public QWebEnginePage {
public:
    enum class Kind { content, live, editor };
    EmbeddedWebPage(Kind kind, QObject* parent = nullptr);

    // Whether a page of `kind` may show `url`; a clicked link on a content page is never followed inside.
    static bool navigationAllowed(Kind kind, const QUrl& url, bool linkClicked, bool isMainFrame);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    Kind kind_;
};

}  // namespace hm
