#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/message.h"

class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace hm {

class ChatMessageList;
class MessageBubble;

// The frame every chat shares: its header (with the search toggle), an optional band under it, the search
// field, the messages with their loading, failure, empty and no-match states, and the composer. The search
// looks through the loaded messages only.
class ChatSheetScaffold : public QWidget {
public:
    // One message of the displayed list; `opensRun` is true when it starts a run of one sender.
    using MessageBuilder =
        std::function<MessageBubble*(const QList<Message>& displayed, qsizetype index, bool opensRun)>;
    struct Thread {
        QList<Message> messages;
        bool isLoaded = false;
        std::optional<QString> errorMessage;
        std::function<void()> onRetry;
    };

    ChatSheetScaffold(MessageBuilder messageBuilder, char16_t emptyIcon, QWidget* parent = nullptr);

    // Set once, right after creation.
    void setHeader(QWidget* header);
    void setSubHeader(QWidget* subHeader);
    void setComposer(QWidget* composer);

    void setThread(Thread thread);
    void toggleSearch();
    bool searchShown() const { return searchShown_; }
    QString query() const { return query_; }
    QLineEdit* searchField() const { return search_; }
    ChatMessageList* messageList() const { return list_; }
    QList<Message> displayedMessages() const { return displayed(thread_.messages, query_); }
    // Scrolls to the newest message once the list has laid out what was just sent.
    void scrollToBottom();

    // The messages whose text holds the query in any letter case; every message for a blank query.
    static QList<Message> displayed(const QList<Message>& messages, const QString& query);
    // The first displayed message, and one whose sender differs from the one before, open a run.
    static bool opensRun(const QList<Message>& displayed, qsizetype index);

private:
    void render();

    MessageBuilder messageBuilder_;
    QVBoxLayout* column_;
    int headerSlots_ = 0;
    QWidget* searchRow_;
    QLineEdit* search_;
    QStackedWidget* body_;
    ChatMessageList* list_;
    QWidget* failure_ = nullptr;
    Thread thread_;
    QString query_;
    bool searchShown_ = false;
};

}  // namespace hm
