#pragma once

#include <QWidget>

#include "core/state/provider_subscription.h"

namespace hm {

namespace state {
class ProviderContainer;
}
class FloatingProjectChatWindow;
class MinimizedChatPill;

// Shows the application's pages (its child) with the popped-out job chat above them: the window, or the
// pill while it is minimised. The window is made when the first job pops out and then kept, so that a
// job popped out again comes back where and as large as it was left. Signing out closes it.
class FloatingProjectChatHost : public QWidget {
public:
    FloatingProjectChatHost(state::ProviderContainer& container, QWidget* child, QWidget* parent = nullptr);

    FloatingProjectChatWindow* window() const { return window_; }
    MinimizedChatPill* pill() const { return pill_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sync();
    void place();

    state::ProviderContainer& container_;
    FloatingProjectChatWindow* window_ = nullptr;
    MinimizedChatPill* pill_ = nullptr;
    state::ProviderSubscription requestWatch_;
    state::ProviderSubscription authWatch_;
    state::ProviderSubscription unreadWatch_;
    QString unreadFor_;
};

}  // namespace hm
