#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/conversation.h"
#include "presentation/features/messages/chat_screen.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// A job's team chat (its internal messages), in a sheet over the page, in the inbox's detail pane or as
// the team tab of the job's chat panel. The header carries the job's stage, client and whether it is
// late; a chat that began on the company's website also shows what is known of the visitor.
class ProjectChatSheet : public QWidget {
public:
    struct Params {
        QString projectId;
        QString title;
        std::optional<QString> clientId;
        bool isProjectDeleted = false;
        std::optional<QString> projectCode;
        std::optional<QString> projectStage;       // the stage's JSON name
        std::optional<QString> projectStageLabel;  // shown as given; else the stage's own label
        std::optional<QString> clientName;
        bool isOverdue = false;
        // The conversation, when it came from the website chat: its visitor's chips and details.
        std::optional<Conversation> websiteChat;
        bool embedded = false;
        std::function<void()> onClose;
        std::function<QWidget*(const ChatScreen::HeaderContext&)> header;
    };

    ProjectChatSheet(state::ProviderContainer& container, Params params, ChatInput::Hooks inputHooks = {},
                     QWidget* parent = nullptr);
    static void showAsSheet(state::ProviderContainer& container, QWidget* window, Params params);
    // The parameters for a job's conversation from a conversation list.
    static Params paramsFor(const Conversation& conversation, const QString& title);

    ChatScreen* chat() const { return chat_; }
    void showVisitorInfo();
    // (label, value) of the visitor details sheet's rows, in order.
    static QList<QPair<QString, QString>> visitorRows(const Conversation& chat);

private:
    QWidget* buildHeader(const ChatScreen::HeaderContext& context);

    Params params_;
    ChatScreen* chat_;
    QPointer<QWidget> detailsLine_;
};

}  // namespace hm
