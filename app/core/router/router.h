#pragma once

#include <QObject>
#include <QString>
#include <any>
#include <vector>

#include "core/router/route.h"
#include "core/router/route_matcher.h"

namespace hm::router {

// One page of the navigator stack: the state it was built for and the routes that produced it.
struct Page {
    RouterState state;
    const Route* route = nullptr;  // null for the error page
    const Route* shell = nullptr;  // the shell the page is shown in, if any
    QString key;
    quint64 serial = 0;  // unique for the router's life, so a caller can wait for this very page to close

    bool isError() const { return route == nullptr; }
};

// Our URL router: resolves a location through the global redirect and the matched routes' redirects (at
// most `redirectLimit` hops, loops detected), then keeps a stack of pages. go() replaces the stack with the
// location's pages (a nested location brings its parent pages along), push() adds one page, pop() removes
// the top one, replace() swaps it. Everything runs on the UI thread.
class Router : public QObject {
    Q_OBJECT
public:
    struct Config {
        std::vector<Route> routes;
        RedirectFn redirect;
        int redirectLimit = 5;
        QString initialLocation = QStringLiteral("/");
    };

    explicit Router(Config config, QObject* parent = nullptr);

    void go(const QString& location, std::any extra = {});
    // Answers the serial of the page pushed; `pageClosed` announces it when it leaves the stack.
    quint64 push(const QString& location, std::any extra = {});
    void replace(const QString& location, std::any extra = {});
    bool canPop() const { return pages_.size() > 1; }
    void pop();
    // Runs the redirects again for the current location, e.g. when the signed-in state changed.
    void refresh();

    // The location on top of the stack, pushed pages included.
    QString location() const;
    const std::vector<Page>& pages() const { return pages_; }
    const Page& top() const { return pages_.back(); }

    // The outcome of resolving a location, without navigating (tests, deep-link checks).
    struct Resolution {
        RouterState state;
        std::optional<RouteMatch> match;
    };
    Resolution resolve(const QString& location, std::any extra = {}) const;

signals:
    void changed();
    void pageClosed(quint64 serial);

private:
    std::vector<Page> pagesFor(const Resolution& resolution, bool withParents) const;
    // Installs the new stack: numbers its new pages and announces the pages that left.
    void setPages(std::vector<Page> pages);

    Config config_;
    std::vector<Page> pages_;
    quint64 nextSerial_ = 0;
};

}  // namespace hm::router
