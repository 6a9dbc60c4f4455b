#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/router/router.h"

class QStackedWidget;

namespace hm {

// Shows the router's top page. Screens are built the first time their page comes to the top and kept
// while their page stays on the stack; a shell is built once and shows its child pages in its own
// navigator.
class RouterView : public QWidget {
    Q_OBJECT
public:
    using ErrorBuilder = std::function<QWidget*(const router::RouterState&)>;

    RouterView(router::Router& router, ErrorBuilder errorBuilder, QWidget* parent = nullptr);

    QWidget* currentScreen() const;

private:
    void sync();
    QWidget* screenFor(const router::Page& page, QStackedWidget* stack);

    router::Router& router_;
    ErrorBuilder errorBuilder_;
    QStackedWidget* root_;
    QHash<QString, QPointer<QWidget>> screens_;  // page key -> screen
    QPointer<QWidget> shell_;
    QPointer<QStackedWidget> shellNavigator_;
    const router::Route* shellRoute_ = nullptr;
};

}  // namespace hm
