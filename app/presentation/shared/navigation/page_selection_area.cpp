#include "presentation/shared/navigation/page_selection_area.h"

#include <QTimer>
#include <QVBoxLayout>

#include "core/router/router.h"

namespace hm {

PageSelectionArea::PageSelectionArea(router::Router* router, QWidget* child, QWidget* parent)
    : QWidget(parent), selectable_(routeIsSelectable(router)) {
    setObjectName(QStringLiteral("PageSelectionArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
    setRouter(router);
}

PageSelectionArea::~PageSelectionArea() {
    disconnect(connection_);
}

void PageSelectionArea::setRouter(router::Router* router) {
    disconnect(connection_);
    router_ = router;
    if (router) connection_ = connect(router, &router::Router::changed, this, [this] { routerChanged(); });
}

bool PageSelectionArea::routeIsSelectable(const router::Router* router) {
    if (!router || router->pages().empty()) return false;
    return !router->top().state.uri.path().isEmpty();
}

void PageSelectionArea::routerChanged() {
    if (routeIsSelectable(router_) == selectable_) return;
    // Settle after the frame that shows the new page, so the flag never flips in the middle of a build.
    QTimer::singleShot(0, this, [this] {
        const bool now = routeIsSelectable(router_);
        if (now != selectable_) {
            selectable_ = now;
            update();
        }
    });
}

}  // namespace hm
