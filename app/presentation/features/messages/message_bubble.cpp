#include "presentation/features/messages/message_bubble.h"

#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "core/time/clock.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/icons/chat_glyphs.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/app_image.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/audio_message_content.h"
#include "presentation/features/messages/messages_l10n.h"
#include "presentation/features/messages/swipe_to_reply.h"
#include "presentation/features/messages/system_message_line.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

constexpr int kBubbleAvatarSlot = 40;
constexpr int kBubbleTextWidth = 460;

// A rounded fill behind the content; one corner is sharp on the first message of a run.
class ChatBubbleFrame : public QFrame {
public:
    ChatBubbleFrame(const QColor& fill, const QColor& border, bool sharpTopLeft, bool sharpTopRight,
                    QWidget* parent)
        : QFrame(parent), fill_(fill), border_(border), sharpLeft_(sharpTopLeft), sharpRight_(sharpTopRight) {
        setObjectName(QStringLiteral("messageBubbleFrame"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double r = 16;
        QPainterPath path;
        const double tl = sharpLeft_ ? 4 : r;
        const double tr = sharpRight_ ? 4 : r;
        path.moveTo(box.left() + tl, box.top());
        path.lineTo(box.right() - tr, box.top());
        path.quadTo(box.topRight(), QPointF(box.right(), box.top() + tr));
        path.lineTo(box.right(), box.bottom() - r);
        path.quadTo(box.bottomRight(), QPointF(box.right() - r, box.bottom()));
        path.lineTo(box.left() + r, box.bottom());
        path.quadTo(box.bottomLeft(), QPointF(box.left(), box.bottom() - r));
        path.lineTo(box.left(), box.top() + tl);
        path.quadTo(box.topLeft(), QPointF(box.left() + tl, box.top()));
        painter.fillPath(path, fill_);
        if (border_.isValid()) {
            painter.setPen(QPen(border_, 1));
            painter.drawPath(path);
        }
    }

private:
    QColor fill_;
    QColor border_;
    bool sharpLeft_;
    bool sharpRight_;
};

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

// The bubble's texts keep their own colour: the application's label colour would be unreadable on the
// primary and error fills.
void inkLabel(QLabel* label, const QColor& color) {
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(color.name(QColor::HexArgb)));
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

MessageBubble::MessageBubble(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("messageBubble"));
    const Message& message = options_.message;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, options_.isFirstInGroup ? 6 : 0, 0, 2);
    outer->setSpacing(2);
    if (message.type == MessageType::system) {
        shownText_ = message.content;
        outer->addWidget(new SystemMessageLine(message.content, this));
        return;
    }
    const ColorScheme& scheme = AppTheme::current().scheme;
    const bool failed = message.sendStatus == MessageSendStatus::failed;
    const bool isMe = options_.isMe;

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QWidget* avatarSlot = nullptr;
    if (options_.isFirstInGroup) {
        const QString name = options_.senderName.isEmpty() ? QStringLiteral("?") : options_.senderName;
        avatarSlot = new UserAvatar(options_.senderAvatarUrl, name, 16, this);
    } else {
        avatarSlot = new QWidget(this);
        avatarSlot->setFixedWidth(kBubbleAvatarSlot - 8);
    }
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    if (options_.showSenderName && !options_.senderName.isEmpty()) {
        auto* name = plainLabel(options_.senderName, this);
        styleLabel(name, TextRole::labelMedium,
                   options_.senderNameColor.isValid() ? options_.senderNameColor : scheme.onSurfaceVariant,
                   QFont::DemiBold);
        column->addWidget(name, 0, isMe ? Qt::AlignRight : Qt::AlignLeft);
    }
    if (options_.showFirstMessageBadge) {
        auto* badge = new QWidget(this);
        badge->setObjectName(QStringLiteral("firstMessageBadge"));
        badge->setAttribute(Qt::WA_StyledBackground);
        badge->setStyleSheet(QStringLiteral("#firstMessageBadge { background: %1; border: 1px solid %2; "
                                            "border-radius: 9px; }")
                                 .arg(AppColors::css(AppColors::withAlpha(scheme.primary, 0.12)),
                                      AppColors::css(AppColors::withAlpha(scheme.primary, 0.4))));
        badge->setFixedHeight(20);
        badge->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        auto* badgeRow = new QHBoxLayout(badge);
        badgeRow->setContentsMargins(8, 1, 8, 1);
        badgeRow->setSpacing(4);
        auto* bolt = new QLabel(badge);
        bolt->setPixmap(glyphPixmap(Glyph::bolt, 12, scheme.primary));
        badgeRow->addWidget(bolt);
        auto* text = plainLabel(MessagesL10n::firstMessage(uiTexts()), badge);
        styleLabel(text, TextRole::labelSmall, scheme.primary, QFont::DemiBold);
        badgeRow->addWidget(text);
        column->addWidget(badge, 0, isMe ? Qt::AlignRight : Qt::AlignLeft);
    }
    const QColor fill = failed ? scheme.errorContainer : isMe ? scheme.primary : scheme.surface;
    const QColor border = failed || isMe ? QColor() : scheme.outlineVariant;
    auto* bubble = new ChatBubbleFrame(fill, border, options_.isFirstInGroup && !isMe,
                                       options_.isFirstInGroup && isMe, this);
    auto* inside = new QVBoxLayout(bubble);
    inside->setContentsMargins(12, 8, 12, 8);
    inside->setSpacing(4);
    if (message.repliedTo) inside->addWidget(buildQuote());
    inside->addWidget(buildContent());
    column->addWidget(bubble, 0, isMe ? Qt::AlignRight : Qt::AlignLeft);
    // The slot of the translation link stays here, empty until the assistant connections arrive.

    if (isMe) {
        row->addStretch(1);
        row->addLayout(column);
        row->addSpacing(8);
        row->addWidget(avatarSlot, 0, Qt::AlignTop);
    } else {
        row->addWidget(avatarSlot, 0, Qt::AlignTop);
        row->addSpacing(8);
        row->addLayout(column);
        row->addStretch(1);
    }
    outer->addLayout(row);
    if (options_.onReply) new SwipeToReply(this, row, isMe, [this] { reply(); });

    if (isMe && failed) {
        auto* retryRow = new QHBoxLayout;
        retryRow->setContentsMargins(0, 0, kBubbleAvatarSlot, 0);
        retryRow->addStretch(1);
        auto* icon = new QLabel(this);
        icon->setPixmap(glyphIcon(Glyph::errorIcon, 14, scheme.error).pixmap(14, 14));
        retryRow->addWidget(icon);
        auto* retry = new QLabel(uiTexts().tapToRetry(), this);
        retry->setObjectName(QStringLiteral("messageRetry"));
        retry->setCursor(Qt::PointingHandCursor);
        QFont font = retry->font();
        font.setPixelSize(12);
        retry->setFont(font);
        retry->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.error.name()));
        retry->installEventFilter(this);
        retryRow->addWidget(retry);
        outer->addLayout(retryRow);
    }
    if (message.sendStatus == MessageSendStatus::sending) {
        auto* fade = new QGraphicsOpacityEffect(this);
        fade->setOpacity(0.7);
        setGraphicsEffect(fade);
    }
    // The bubble takes at most three quarters of the chat's width.
    bubble->setMaximumWidth(QWIDGETSIZE_MAX);
}

bool MessageBubble::offersRetry() const {
    return options_.isMe && options_.message.sendStatus == MessageSendStatus::failed;
}

void MessageBubble::retry() {
    if (offersRetry() && options_.onRetry) options_.onRetry();
}

void MessageBubble::reply() {
    if (options_.onReply) options_.onReply();
}

QWidget* MessageBubble::buildContent() {
    const Message& message = options_.message;
    const ColorScheme& scheme = AppTheme::current().scheme;
    const bool failed = message.sendStatus == MessageSendStatus::failed;
    const QColor ink = failed ? scheme.onErrorContainer : options_.isMe ? scheme.onPrimary : scheme.onSurface;
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    switch (message.type) {
        case MessageType::image: {
            const QString url = message.mediaUrl.value_or(message.mediaThumbnailUrl.value_or(QString()));
            AppImageOptions picture;
            picture.url = url;
            picture.width = 250;
            picture.height = 200;
            picture.cornerRadius = 16;
            QWidget* image = nullptr;
            if (url.isEmpty() && message.localMediaPath) {
                auto* local = new QLabel(content);
                const QPixmap pixmap(*message.localMediaPath);
                local->setFixedSize(250, 200);
                if (!pixmap.isNull())
                    local->setPixmap(
                        pixmap.scaled(250, 200, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                            .copy(0, 0, 250, 200));
                image = local;
            } else {
                image = new AppImage(picture, content);
            }
            image->setObjectName(QStringLiteral("messageImage"));
            column->addWidget(image);
            if (!message.content.isEmpty()) {
                auto* caption = plainLabel(message.content, content);
                caption->setWordWrap(true);
                styleLabel(caption, TextRole::bodyMedium);
                inkLabel(caption, ink);
                column->addWidget(caption);
            }
            shownText_ = message.content;
            column->addWidget(buildTimeRow(), 0, Qt::AlignRight);
            break;
        }
        case MessageType::audio:
            column->addWidget(new AudioMessageContent(message.mediaUrl.value_or(QString()),
                                                      message.mediaDuration.value_or(0), ink, content));
            break;
        case MessageType::file: {
            auto* row = new QHBoxLayout;
            auto* icon = new QLabel(content);
            icon->setPixmap(glyphIcon(Glyph::insertFile, 24, ink).pixmap(24, 24));
            row->addWidget(icon);
            auto* texts = new QVBoxLayout;
            auto* name = plainLabel(message.fileName.value_or(uiTexts().file()), content);
            styleLabel(name, TextRole::bodyMedium, {}, QFont::Medium);
            inkLabel(name, ink);
            texts->addWidget(name);
            if (message.fileSize) {
                auto* size = plainLabel(formatFileSize(*message.fileSize), content);
                styleLabel(size, TextRole::labelSmall);
                inkLabel(size, withAlpha(ink, 0.7));
                texts->addWidget(size);
            }
            row->addLayout(texts);
            column->addLayout(row);
            shownText_ = name->text();
            break;
        }
        case MessageType::text:
        case MessageType::system: {
            auto* text = new QLabel(content);
            text->setObjectName(QStringLiteral("messageText"));
            styleLabel(text, TextRole::bodyMedium);
            inkLabel(text, ink);
            const bool withMentions = message.mentionedUserIds && !message.mentionedUserIds->empty();
            if (withMentions) {
                text->setTextFormat(Qt::RichText);
                text->setText(mentionMarkup(message.content));
            } else {
                text->setTextFormat(Qt::PlainText);
                text->setText(message.content);
            }
            text->setWordWrap(true);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            text->setContextMenuPolicy(Qt::NoContextMenu);
            // A wrapping label asks for too little width inside the bubble's row: give it its one-line width
            // up to the bubble's limit.
            const int oneLine = text->fontMetrics().horizontalAdvance(message.content) + 4;
            text->setMinimumWidth(std::min(oneLine, kBubbleTextWidth));
            text->setMaximumWidth(kBubbleTextWidth);
            column->addWidget(text);
            column->addWidget(buildTimeRow(), 0, Qt::AlignRight);
            shownText_ = message.content;
            break;
        }
    }
    return content;
}

QWidget* MessageBubble::buildQuote() {
    const RepliedMessage& quoted = *options_.message.repliedTo;
    const ColorScheme& scheme = AppTheme::current().scheme;
    const QColor accent = options_.isMe ? scheme.onPrimary : scheme.primary;
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("messageQuote"));
    box->setStyleSheet(
        QStringLiteral("#messageQuote { background: %1; border-left: 3px solid %2; border-radius: 8px; }")
            .arg(withAlpha(options_.isMe ? scheme.onPrimary : scheme.onSurface, options_.isMe ? 0.15 : 0.08)
                     .name(QColor::HexArgb),
                 accent.name()));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(0);
    const QString name = quoted.senderUser     ? quoted.senderUser->name
                         : quoted.senderClient ? quoted.senderClient->name
                                               : QString();
    if (!name.isEmpty()) {
        auto* who = plainLabel(name, box);
        styleLabel(who, TextRole::labelSmall, {}, QFont::DemiBold);
        inkLabel(who, accent);
        column->addWidget(who);
    }
    auto* preview = plainLabel(quotePreview(quoted), box);
    preview->setWordWrap(true);
    preview->setMaximumHeight(40);
    styleLabel(preview, TextRole::bodySmall);
    inkLabel(preview, options_.isMe ? scheme.onPrimary : scheme.onSurfaceVariant);
    column->addWidget(preview);
    return box;
}

QWidget* MessageBubble::buildTimeRow() {
    const Message& message = options_.message;
    const ColorScheme& scheme = AppTheme::current().scheme;
    const bool failed = message.sendStatus == MessageSendStatus::failed;
    const QColor ink = failed          ? withAlpha(scheme.onErrorContainer, 0.7)
                       : options_.isMe ? withAlpha(scheme.onPrimary, 0.7)
                                       : scheme.onSurfaceVariant;
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    const QString stamp = message.createdAt ? timeStamp(message.createdAt->toQDateTime()) : QString();
    auto* time = plainLabel(stamp, row);
    time->setObjectName(QStringLiteral("messageTime"));
    QFont font = time->font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    time->setFont(font);
    time->setStyleSheet(QStringLiteral("color: %1;").arg(ink.name(QColor::HexArgb)));
    line->addWidget(time);
    if (options_.isMe) {
        char16_t glyph = Glyph::done;
        QColor color = withAlpha(scheme.onPrimary, 0.7);
        if (failed) {
            glyph = Glyph::errorIcon;
            color = scheme.error;
        } else if (message.sendStatus == MessageSendStatus::sending) {
            glyph = Glyph::schedule;
            color = withAlpha(scheme.onPrimary, 0.5);
        } else if (message.isRead) {
            glyph = Glyph::doneAll;
            color = QColor(0xFF1E5DA3);
        }
        auto* status = new QLabel(row);
        status->setObjectName(QStringLiteral("messageStatus"));
        status->setPixmap(glyphIcon(glyph, 14, color).pixmap(14, 14));
        if (!message.seenBy.empty()) {
            QStringList names;
            for (const ConversationUser& user : message.seenBy) names << user.name;
            status->setToolTip(uiTexts().messageSeenBy(names.join(QStringLiteral(", "))));
        }
        line->addWidget(status);
    }
    return row;
}

void MessageBubble::contextMenuEvent(QContextMenuEvent* event) {
    const Message& message = options_.message;
    const bool canCopy = message.type == MessageType::text && !message.content.isEmpty();
    if (!options_.onReply) {
        if (canCopy) copyText();
        return;
    }
    const ColorScheme& scheme = AppTheme::current().scheme;
    QMenu menu(this);
    QAction* reply =
        menu.addAction(glyphIcon(Glyph::reply, 18, scheme.onSurface), uiTexts().replyToMessage());
    QAction* copy =
        canCopy ? menu.addAction(glyphIcon(Glyph::contentCopy, 18, scheme.onSurface), uiTexts().copyMessage())
                : nullptr;
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == reply) this->reply();
    if (chosen && chosen == copy) copyText();
}

bool MessageBubble::eventFilter(QObject* watched, QEvent* event) {
    if (watched->objectName() == QLatin1String("messageRetry") &&
        event->type() == QEvent::MouseButtonRelease) {
        retry();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MessageBubble::copyText() {
    ClipboardHelper::copy(this, options_.message.content);
}

QList<QPair<qsizetype, qsizetype>> MessageBubble::mentionSpans(const QString& text) {
    static const QRegularExpression mention(QStringLiteral(R"(@[\p{L}\p{M}]+(?:\s[\p{L}\p{M}]+)*)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QList<QPair<qsizetype, qsizetype>> spans;
    auto matches = mention.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        spans.append({match.capturedStart(), match.capturedLength()});
    }
    return spans;
}

QString MessageBubble::mentionMarkup(const QString& text) {
    QString markup;
    qsizetype at = 0;
    for (const auto& [start, length] : mentionSpans(text)) {
        markup += text.mid(at, start - at).toHtmlEscaped();
        markup += QStringLiteral("<b>") + text.mid(start, length).toHtmlEscaped() + QStringLiteral("</b>");
        at = start + length;
    }
    markup += text.mid(at).toHtmlEscaped();
    markup.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return markup;
}

QString MessageBubble::timeStamp(const QDateTime& value, const QDateTime& now) {
    const QDateTime local = value.toLocalTime();
    const QString time = local.time().toString(QStringLiteral("HH:mm"));
    if (local.date() == now.toLocalTime().date()) return time;
    // The month's short name in the interface's language, never the system's.
    const QLocale locale(uiTexts().locale().languageCode);
    return locale.toString(local.date(), QStringLiteral("d MMM")) + QLatin1Char(' ') + time;
}

QString MessageBubble::formatFileSize(qint64 bytes) {
    if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" B");
    if (bytes < 1024 * 1024) return QString::number(double(bytes) / 1024, 'f', 1) + QStringLiteral(" KB");
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB");
}

QString MessageBubble::quotePreview(const RepliedMessage& quoted) {
    const AppLocalizations& t = uiTexts();
    if (quoted.type == QLatin1String("image")) return QStringLiteral("📷 ") + t.photo();
    if (quoted.type == QLatin1String("audio")) return QStringLiteral("🎵 ") + t.audioMessage();
    if (quoted.type == QLatin1String("file")) return QStringLiteral("📎 ") + t.file();
    return quoted.content;
}

}  // namespace hm
