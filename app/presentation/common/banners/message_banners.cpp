#include "presentation/common/banners/message_banners.h"

#include <QLabel>

#include "presentation/common/banners/slide_down_banner.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/company_avatar.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

namespace {
constexpr char16_t kCheckCircle = 0xe86c, kAlarm = 0xe855, kAlternateEmail = 0xe0e6, kBell = 0xe7f4;
}  // namespace

QString messagePreview(const Message& message) {
    switch (message.type) {
        case MessageType::image:
            return QStringLiteral("📷 Photo");
        case MessageType::audio:
            return QStringLiteral("🎤 Audio");
        case MessageType::file:
            return QStringLiteral("📎 ") + (message.fileName && !message.fileName->isEmpty()
                                               ? *message.fileName
                                               : QStringLiteral("File"));
        default:
            return message.content;
    }
}

NotificationLook notificationLook(NotificationType type, const QColor& primary) {
    switch (type) {
        case NotificationType::quoteAccepted:
            return {kCheckCircle, QColor::fromRgba(0xFF2B7A48)};
        case NotificationType::quoteFollowUp:
            return {Glyph::receipt, primary};
        case NotificationType::projectStageChanged:
            return {Glyph::swap, QColor::fromRgba(0xFF009688)};
        case NotificationType::deadlineReminder:
        case NotificationType::activityReminder:
            return {kAlarm, QColor::fromRgba(0xFF8C5A00)};
        case NotificationType::activityAssigned:
            return {Glyph::personAdd, QColor::fromRgba(0xFF3F51B5)};
        case NotificationType::mentionInChat:
            return {kAlternateEmail, QColor::fromRgba(0xFF1E5DA3)};
        case NotificationType::projectMessage:
            return {Glyph::forum, QColor::fromRgba(0xFF1E5DA3)};
        case NotificationType::clientMessage:
            return {Glyph::supportAgent, QColor::fromRgba(0xFF1E5DA3)};
        default:
            return {kBell, primary};
    }
}

SlideDownBanner* showMessageBanner(const IncomingMessage& incoming, std::function<void()> onTap,
                                   std::function<void()> onDismiss, QWidget* host) {
    const QString name = incoming.senderName.isEmpty() ? QStringLiteral("Unknown") : incoming.senderName;
    SlideDownBannerOptions options;
    const QString avatar = incoming.senderAvatarUrl.value_or(QString());
    options.leading = new CompanyAvatar(avatar, name, 24);
    options.title = name;
    options.message = messagePreview(incoming.message);
    options.onTap = std::move(onTap);
    options.onDismiss = std::move(onDismiss);
    options.durationMs = 8000;
    return new SlideDownBanner(options, host);
}

SlideDownBanner* showNotificationBanner(const AppNotification& notification, std::function<void()> onTap,
                                        std::function<void()> onDismiss, QWidget* host) {
    const NotificationLook look = notificationLook(notification.type, hmColors(host)[u"primary"]);
    auto* circle = new QLabel;
    circle->setFixedSize(44, 44);
    circle->setAlignment(Qt::AlignCenter);
    circle->setPixmap(glyphPixmap(look.icon, 22, look.color));
    QColor fill = look.color;
    fill.setAlphaF(0.1);
    circle->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 22px;").arg(fill.name(QColor::HexArgb)));
    QColor border = look.color;
    border.setAlphaF(0.3);
    SlideDownBannerOptions options;
    options.leading = circle;
    options.title = notification.title;
    options.message = notification.message;
    options.onTap = std::move(onTap);
    options.onDismiss = std::move(onDismiss);
    options.borderColor = border;
    options.durationMs = 10000;
    return new SlideDownBanner(options, host);
}

}  // namespace hm
