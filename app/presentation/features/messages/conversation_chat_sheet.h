#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/conversation.h"
#include "presentation/features/messages/chat_screen.h"

class QLabel;

namespace hm {

namespace state {
class ProviderContainer;
}
class ElidedLabel;

// One team conversation, direct or a group, in a sheet over the page or in the inbox's detail pane. A
// group's header opens its information sheet, whose changes the header follows at once.
class ConversationChatSheet : public QWidget {
public:
    struct Params {
        QString conversationId;
        QString name;
        std::optional<QString> avatarUrl;
        std::optional<ConversationPiece> piece;
        bool isGroup = false;
        std::optional<QString> createdBy;
        QList<ConversationUser> participants;
        bool embedded = false;
        std::function<void()> onClose;
    };

    ConversationChatSheet(state::ProviderContainer& container, Params params,
                          ChatInput::Hooks inputHooks = {}, QWidget* parent = nullptr);
    static void showAsSheet(state::ProviderContainer& container, QWidget* window, Params params);
    static Params paramsFor(const Conversation& conversation, const QString& name);

    ChatScreen* chat() const { return chat_; }
    QString displayName() const { return displayName_; }
    const QList<ConversationUser>& participants() const { return participants_; }
    bool isCreator() const;
    void showGroupInfo();
    // What the group sheet reports.
    void participantRemoved(const QString& userId);
    void participantAdded(const ConversationUser& user);
    void groupUpdated(const std::optional<QString>& name, const std::optional<QString>& avatarUrl);

private:
    QWidget* buildHeader(const ChatScreen::HeaderContext& context);
    void refreshHeader();

    state::ProviderContainer& container_;
    Params params_;
    QString displayName_;
    std::optional<QString> avatarUrl_;
    QList<ConversationUser> participants_;
    ChatScreen* chat_;
    QPointer<ElidedLabel> title_;
    QPointer<QWidget> avatarSlot_;
    QPointer<QWidget> secondLine_;
    QPointer<QLabel> count_;
};

}  // namespace hm
