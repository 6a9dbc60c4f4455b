#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace hm {
namespace router {
class Router;
}

// Wraps all routed content of the root view. It shows its child unchanged and knows whether the router
// has a current location yet; the flag settles one frame after the router reports a change.
class PageSelectionArea : public QWidget {
public:
    PageSelectionArea(router::Router* router, QWidget* child, QWidget* parent = nullptr);
    ~PageSelectionArea() override;

    bool isSelectable() const { return selectable_; }
    void setRouter(router::Router* router);
    // True when the router's top page has a non-empty path; false without a router or before any page.
    static bool routeIsSelectable(const router::Router* router);

private:
    void routerChanged();

    QPointer<router::Router> router_;
    QMetaObject::Connection connection_;
    bool selectable_;
};

}  // namespace hm
