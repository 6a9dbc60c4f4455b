#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "presentation/common/banners/message_banner_overlay.h"
#include "presentation/common/banners/message_banners.h"
#include "presentation/common/banners/slide_down_banner.h"

namespace hm {
namespace {

IncomingMessage incoming(MessageType type, const char* content = "Hi there", const char* fileName = nullptr) {
    IncomingMessage m;
    m.message.type = type;
    m.message.content = QString::fromUtf8(content);
    if (fileName) m.message.fileName = QString::fromUtf8(fileName);
    m.senderName = QStringLiteral("Ana");
    m.conversationId = QStringLiteral("c7");
    return m;
}

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(MessageBannersTest, PreviewsByMessageKind) {
    const struct {
        IncomingMessage message;
        const char* preview;
    } cases[] = {{incoming(MessageType::image, "ignored"), "📷 Photo"},
                 {incoming(MessageType::audio), "🎤 Audio"},
                 {incoming(MessageType::file, "", "plan.pdf"), "📎 plan.pdf"},
                 {incoming(MessageType::file), "📎 File"},
                 {incoming(MessageType::text, "See you at 9"), "See you at 9"}};
    for (const auto& row : cases)
        EXPECT_EQ(messagePreview(row.message.message), QString::fromUtf8(row.preview));
    EXPECT_EQ(notificationLook(NotificationType::quoteAccepted, Qt::black).color,
              QColor::fromRgba(0xFF2B7A48));
    EXPECT_EQ(notificationLook(NotificationType::review, Qt::black).color, QColor(Qt::black));
}

TEST(MessageBannersTest, AMessageWinsAndTheNotificationReturnsAfterIt) {
    QStringList calls;
    MessageBannerActions actions;
    actions.dismissMessage = [&] { calls << QStringLiteral("dismiss-message"); };
    actions.openMessage = [&](const IncomingMessage& m) {
        calls << QStringLiteral("open ") + m.conversationId;
    };
    actions.dismissNotification = [&] { calls << QStringLiteral("dismiss-notification"); };
    MessageBannerOverlay overlay(new QWidget, actions);
    overlay.resize(600, 400);

    AppNotification notification;
    notification.type = NotificationType::activityAssigned;
    notification.title = QStringLiteral("New activity");
    overlay.showNotificationState({notification, true});
    EXPECT_EQ(overlay.shownBanner(), QStringLiteral("notification"));
    overlay.showMessageState({incoming(MessageType::text), true});
    EXPECT_EQ(overlay.shownBanner(), QStringLiteral("message"));

    overlay.banner()->tap();  // opens the chat; no dismissal is reported for a tap
    EXPECT_EQ(calls, (QStringList{QStringLiteral("dismiss-message"), QStringLiteral("open c7")}));
    overlay.showMessageState({std::nullopt, false});  // the poller clears its pending message
    EXPECT_EQ(overlay.shownBanner(), QStringLiteral("notification"));

    calls.clear();
    overlay.banner()->dismiss();
    settle(400);  // the banner slides out first
    EXPECT_EQ(calls, QStringList{QStringLiteral("dismiss-notification")});
}

}  // namespace
}  // namespace hm
