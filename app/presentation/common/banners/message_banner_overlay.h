#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "data/state/messaging/incoming_alerts.h"
#include "presentation/common/banners/slide_down_banner.h"

namespace hm {


// Where the overlay's announcements come from and what tapping them does. The app wires these to the
// message and notification pollers and to the router.
struct MessageBannerActions {
    std::function<void()> dismissMessage;
    std::function<void(const IncomingMessage&)> openMessage;
    std::function<void()> dismissNotification;
    std::function<void(const AppNotification&)> openNotification;
};

// Lays at most one banner over the routed page: a new chat message wins over a notification, which shows
// once the message banner has gone and its state still asks for it.
class MessageBannerOverlay : public QWidget {
    Q_OBJECT
public:
    MessageBannerOverlay(QWidget* child, MessageBannerActions actions, QWidget* parent = nullptr);

    void showMessageState(const NewMessageState& state);
    void showNotificationState(const InAppNotificationState& state);
    // "message", "notification" or "" for the banner on screen.
    QString shownBanner() const { return shown_; }
    SlideDownBanner* banner() const { return banner_; }

private:
    void refresh();
    void removeBanner();

    MessageBannerActions actions_;
    NewMessageState message_;
    InAppNotificationState notification_;
    QPointer<SlideDownBanner> banner_;
    QString shown_;
};

}  // namespace hm
