#include "presentation/router/router_view.h"

#include <QLabel>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace hm {

RouterView::RouterView(router::Router& router, ErrorBuilder errorBuilder, QWidget* parent)
    : QWidget(parent), router_(router), errorBuilder_(std::move(errorBuilder)), root_(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root_);
    connect(&router_, &router::Router::changed, this, &RouterView::sync);
    sync();
}

QWidget* RouterView::currentScreen() const {
    QWidget* current = root_->currentWidget();
    if (current && current == shell_ && shellNavigator_) return shellNavigator_->currentWidget();
    return current;
}

QWidget* RouterView::screenFor(const router::Page& page, QStackedWidget* stack) {
    if (QWidget* existing = screens_.value(page.key)) return existing;
    QWidget* screen = nullptr;
    if (page.isError()) {
        screen = errorBuilder_ ? errorBuilder_(page.state) : nullptr;
    } else {
        screen = page.route->builder(page.state);
    }
    if (!screen) screen = new QLabel(page.state.location());
    stack->addWidget(screen);
    screens_.insert(page.key, screen);
    return screen;
}

void RouterView::sync() {
    const router::Page& top = router_.top();
    if (top.shell) {
        if (!shell_ || shellRoute_ != top.shell) {
            if (shell_) shell_->deleteLater();
            shellNavigator_ = new QStackedWidget;
            shell_ = top.shell->shellBuilder(top.state, shellNavigator_);
            shellRoute_ = top.shell;
            root_->addWidget(shell_);
        }
        shellNavigator_->setCurrentWidget(screenFor(top, shellNavigator_));
        root_->setCurrentWidget(shell_);
    } else {
        root_->setCurrentWidget(screenFor(top, root_));
    }

    // Screens whose page left the stack go with it; so does a shell no page stands in any more.
    QSet<QString> live;
    bool shellInUse = false;
    for (const router::Page& page : router_.pages()) {
        live.insert(page.key);
        shellInUse = shellInUse || (page.shell && page.shell == shellRoute_);
    }
    for (auto it = screens_.begin(); it != screens_.end();) {
        if (!live.contains(it.key())) {
            if (it.value()) it.value()->deleteLater();
            it = screens_.erase(it);
        } else {
            ++it;
        }
    }
    if (!shellInUse && shell_) {
        shell_->deleteLater();
        shell_ = nullptr;
        shellRoute_ = nullptr;
    }
}

}  // namespace hm
