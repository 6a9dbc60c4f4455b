#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/time/clock.h"
#include "data/models/message.h"

namespace hm {

// One message of a chat list: on the right in the primary colour for the user's own, on the left with the
// sender's avatar for others; a run of one sender shows the avatar once. A sending message is faded, a
// failed one red with "Tap to retry". A right click offers Reply and Copy Message. Message text and names
// are plain text; only the mentions are made bold, by spans this view builds.
class MessageBubble : public QWidget {
    Q_OBJECT
public:
    struct Options {
        Message message;
        bool isMe = false;
        QString senderName;
        QString senderAvatarUrl;
        bool isFirstInGroup = true;
        bool showSenderName = false;
        QColor senderNameColor;
        std::function<void()> onRetry;
        std::function<void()> onReply;
        // "First message" above a website visitor's opening message.
        bool showFirstMessageBadge = false;
    };
    explicit MessageBubble(Options options, QWidget* parent = nullptr);

    const Message& message() const { return options_.message; }
    QString shownText() const { return shownText_; }
    bool offersRetry() const;
    void retry();
    void reply();

    // The bold runs of a text with mentions: "@" and a name of letters, with further words joined by
    // single blanks ("@Admins can you check"), as (start, length) pairs.
    static QList<QPair<qsizetype, qsizetype>> mentionSpans(const QString& text);
    // The text as rich text with the mention runs bold and everything else escaped.
    static QString mentionMarkup(const QString& text);
    // The time of a message sent today, else its short date and time, in the interface's language.
    static QString timeStamp(const QDateTime& value, const QDateTime& now = Clock::instance().now());
    // "512 B", "1.5 KB", "1.0 MB".
    static QString formatFileSize(qint64 bytes);
    // The quoted message's one-line preview: "📷 Photo", "🎵 Audio message", "📎 File" or its text.
    static QString quotePreview(const RepliedMessage& quoted);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildContent();
    QWidget* buildQuote();
    QWidget* buildTimeRow();
    void copyText();

    Options options_;
    QString shownText_;
};

}  // namespace hm
