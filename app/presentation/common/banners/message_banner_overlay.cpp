#include "presentation/common/banners/message_banner_overlay.h"

#include <QVBoxLayout>

#include "presentation/common/banners/message_banners.h"
#include "presentation/common/banners/slide_down_banner.h"

namespace hm {

MessageBannerOverlay::MessageBannerOverlay(QWidget* child, MessageBannerActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
}

void MessageBannerOverlay::showMessageState(const NewMessageState& state) {
    message_ = state;
    refresh();
}

void MessageBannerOverlay::showNotificationState(const InAppNotificationState& state) {
    notification_ = state;
    refresh();
}

void MessageBannerOverlay::removeBanner() {
    if (banner_) {
        banner_->hide();
        banner_->deleteLater();
    }
    banner_ = nullptr;
    shown_.clear();
}

void MessageBannerOverlay::refresh() {
    const bool wantMessage = message_.showBanner && message_.message;
    const bool wantNotification =
        !message_.showBanner && notification_.showBanner && notification_.notification;
    const QString wanted = wantMessage        ? QStringLiteral("message")
                           : wantNotification ? QStringLiteral("notification")
                                              : QString();
    if (wanted == shown_ && (banner_ || wanted.isEmpty())) return;
    removeBanner();
    if (wantMessage) {
        const IncomingMessage incoming = *message_.message;
        banner_ = showMessageBanner(
            incoming,
            [this, incoming] {
                if (actions_.dismissMessage) actions_.dismissMessage();
                if (actions_.openMessage) actions_.openMessage(incoming);
            },
            [this] {
                if (actions_.dismissMessage) actions_.dismissMessage();
            },
            this);
    } else if (wantNotification) {
        const AppNotification notification = *notification_.notification;
        banner_ = showNotificationBanner(
            notification,
            [this, notification] {
                if (actions_.dismissNotification) actions_.dismissNotification();
                if (actions_.openNotification) actions_.openNotification(notification);
            },
            [this] {
                if (actions_.dismissNotification) actions_.dismissNotification();
            },
            this);
    }
    shown_ = wanted;
}

}  // namespace hm
