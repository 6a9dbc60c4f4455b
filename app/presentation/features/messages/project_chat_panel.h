#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/features/messages/chat_input.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state
class ChatScreen;
class ChatTabChip;

// A job's chat with its two tabs, "Team Chat" and "Client Chat", each with the job's unread count: the job
// screen's chat card and the floating job chat show it. Switching tabs opens the other chat, which marks
// its messages read.
class ProjectChatPanel : public QWidget {
public:
    struct Params {
        QString projectId;
        QString title;
        std::optional<QString> clientId;
        std::optional<QString> projectCode;
        int initialTab = 0;
        // Views appended to the tab header (the job card's pop-out button).
        std::function<QList<QWidget*>(QWidget* parent)> headerActions;
        std::function<void(int tab)> onTabChanged;
    };

    ProjectChatPanel(state::ProviderContainer& container, Params params, ChatInput::Hooks inputHooks = {},
                     QWidget* parent = nullptr);

    int tab() const { return tab_; }
    void selectTab(int tab);
    ChatScreen* chat() const { return chat_; }
    ChatTabChip* teamChip() const { return team_; }
    ChatTabChip* clientChip() const { return client_; }

private:
    void showTab();
    QWidget* buildTabsHeader(QWidget* parent);

    state::ProviderContainer& container_;
    Params params_;
    ChatInput::Hooks inputHooks_;
    state::Watcher* watcher_;
    QVBoxLayout* column_;
    QWidget* sheet_ = nullptr;
    ChatScreen* chat_ = nullptr;
    ChatTabChip* team_ = nullptr;
    ChatTabChip* client_ = nullptr;
    int tab_;
};

}  // namespace hm
