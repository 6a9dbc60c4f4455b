#include "presentation/features/messages/floating_project_chat_host.h"

#include <QTimer>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/floating_project_chat_state.h"
#include "data/state/messaging/project_unread_count_state.h"
#include "presentation/features/messages/floating_project_chat_window.h"
#include "presentation/features/messages/minimized_chat_pill.h"

namespace hm {

FloatingProjectChatHost::FloatingProjectChatHost(state::ProviderContainer& container, QWidget* child,
                                                 QWidget* parent)
    : QWidget(parent), container_(container) {
    setObjectName(QStringLiteral("floatingProjectChatHost"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
    requestWatch_ = container_.listen(
        floatingProjectChatProvider,
        [this](const std::optional<FloatingProjectChatRequest>&) {
            // After the pages of this turn are built.
            QTimer::singleShot(0, this, [this] { sync(); });
        },
        false);
    authWatch_ = container_.listen(
        authProvider,
        [this](const signin::AuthState& auth) {
            // A session being checked again (loading) is still the same user's: the chat stays.
            if (auth.status != AuthStatus::authenticated && auth.status != AuthStatus::loading)
                container_.notifier(floatingProjectChatProvider)->close();
        },
        false);
    sync();
}

void FloatingProjectChatHost::sync() {
    const std::optional<FloatingProjectChatRequest> request = container_.read(floatingProjectChatProvider);
    if (!request) {
        if (window_) window_->hide();
        if (pill_) pill_->hide();
        unreadWatch_ = {};
        unreadFor_.clear();
        return;
    }
    if (!window_) {
        window_ = new FloatingProjectChatWindow(container_, this);
        pill_ = new MinimizedChatPill([this] { container_.notifier(floatingProjectChatProvider)->restore(); },
                                      [this] { container_.notifier(floatingProjectChatProvider)->close(); },
                                      this);
    }
    window_->setRequest(*request);
    if (unreadFor_ != request->projectId) {
        unreadFor_ = request->projectId;
        unreadWatch_ = container_.listen(
            projectUnreadCountProvider(request->projectId),
            [this](const state::AsyncValue<ProjectUnreadCounts>&) { sync(); }, false);
    }
    const auto counts = container_.read(projectUnreadCountProvider(request->projectId));
    const qint64 total = counts.hasValue() ? counts.value().total : 0;
    const QString code = request->projectCode.value_or(QString());
    pill_->setContent(code.isEmpty() ? request->title : code, total);
    // Minimised, the chat keeps its state: the window is only hidden.
    window_->setVisible(!request->minimized);
    pill_->setVisible(request->minimized);
    place();
}

void FloatingProjectChatHost::place() {
    if (window_ && window_->isVisible()) {
        window_->place(size());
        window_->raise();
    }
    if (pill_ && pill_->isVisible()) {
        const QSize hint = pill_->sizeHint();
        pill_->setGeometry(width() - hint.width() - 16, height() - hint.height() - 90, hint.width(),
                           hint.height());
        pill_->raise();
    }
}

void FloatingProjectChatHost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

}  // namespace hm
