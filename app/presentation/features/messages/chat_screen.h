#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/conversation_user.h"
#include "data/models/message.h"
#include "data/state/messaging/chat_thread_notifier.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/features/messages/chat_input.h"

class QLabel;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state
class ChatMessageList;
class ChatSheetScaffold;
class MessageBubble;

// One conversation on a page of its own, in the inbox's detail pane or in a chat sheet: the thread with
// who is typing and a search through it, the composer with replies, mentions, photos and voice notes.
// Opening it marks the conversation read at once on screen and then on the backend, and its new messages
// raise no banner while it is shown. The chat sheets give it their own header.
class ChatScreen : public QWidget {
public:
    // A conversation, or one of a job's two chats (then `conversationId` is the job's id).
    enum class Thread { conversation, jobTeam, jobClient };
    // What a header of its own gets: the search toggle and the line that says who is typing.
    struct HeaderContext {
        QWidget* parent = nullptr;
        std::function<void()> toggleSearch;
        QLabel* typing = nullptr;
    };
    struct Params {
        Thread thread = Thread::conversation;
        QString conversationId;
        QString conversationName;
        std::optional<QString> companyLogoUrl;
        std::optional<QString> otherUserAvatarUrl;
        bool embedded = false;
        std::function<void()> onClose;
        // A deleted job's chats are read-only: a notice stands in place of the composer.
        bool isProjectDeleted = false;
        // Replaces the page's own header (the chat sheets and the job chat panel's tabs).
        std::function<QWidget*(const HeaderContext&)> header;
        // A band under the header (a website visitor's chips).
        std::function<QWidget*(QWidget* parent)> subHeader;
        // A website chat marks the visitor's first message.
        bool markFirstVisitorMessage = false;
        // A group mentions only its members; none: the whole team but the user.
        std::optional<QList<ConversationUser>> mentionParticipants;
        bool offerReply = true;
        char16_t emptyIcon = Glyph::forum;
    };
    ChatScreen(state::ProviderContainer& container, Params params, ChatInput::Hooks inputHooks = {},
               QWidget* parent = nullptr);
    ~ChatScreen() override;

    ChatInput* input() const { return input_; }
    ChatSheetScaffold* scaffold() const { return scaffold_; }
    ChatMessageList* messageList() const;
    QString typingText() const;
    const std::optional<Message>& replyingTo() const { return replyingTo_; }
    void setReplyingTo(std::optional<Message> message);
    void setMentionParticipants(const QList<ConversationUser>& participants);
    // Told whenever someone starts or stops typing (a header that swaps a line for "typing...").
    void setTypingListener(std::function<void(bool typing)> listener);
    void showConversationInfo();
    // Sender name of a message that is not the user's: its user, else its client, else its company.
    static QString senderNameOf(const Message& message, const QString& fallback);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildHeader(const HeaderContext& context);
    ChatThreadState threadState() const;
    std::shared_ptr<ChatThreadNotifier> thread() const;
    void render();
    void refreshMentions();
    MessageBubble* bubbleFor(const QList<Message>& messages, qsizetype index, bool opensRun);
    void sendText(const QString& text, std::optional<std::vector<qint64>> mentionedUserIds);
    void setActive(bool active);

    state::ProviderContainer& container_;
    Params params_;
    state::Watcher* watcher_;
    QLabel* typing_;
    ChatSheetScaffold* scaffold_;
    ChatInput* input_;
    std::optional<Message> replyingTo_;
    QString userId_;
    QString userName_;
    QString userAvatar_;
    QString companyId_;
    std::optional<QList<TeamMember>> team_;
    std::function<void(bool)> typingListener_;
    bool opened_ = false;
    bool active_ = false;
};

}  // namespace hm
