#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "data/models/conversation.h"
#include "presentation/features/messages/live_chat_rules.h"

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state
class LiveChatBubble;
class LiveChatPanel;

// Website visitors' chats floating over every page: hidden while no chat is current, a draggable bubble
// while some are, an open panel with the list or one chat. Opening a chat marks it read and keeps its
// messages from raising a banner; a visitor's new message rings the chime.
class LiveChatOverlay : public QObject {
public:
    LiveChatOverlay(state::ProviderContainer& container, QWidget* host);

    LiveChatBubble* bubble() const { return bubble_; }
    LiveChatPanel* panel() const { return panel_; }
    bool isExpanded() const { return expanded_; }
    const std::optional<QString>& selectedChatId() const { return selectedChatId_; }
    live_chat::BubbleOffsets offsets() const { return offsets_; }

    void tapBubble();
    void dragBubble(double dx, double dy);
    void expandToList();
    void openChat(const QString& id);
    void backToList();
    void minimize();
    // Lays the bubble or panel out again (the host changed size, a new list arrived, a minute passed).
    void render();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<Conversation> chats() const;
    void listChanged();
    QCoro::Task<void> markRead(QString id);
    void setActiveConversation(const std::optional<QString>& id);

    state::ProviderContainer& container_;
    QWidget* host_;
    state::Watcher* watcher_;
    LiveChatBubble* bubble_;
    LiveChatPanel* panel_;
    live_chat::BubbleOffsets offsets_;
    live_chat::ChimeTracker chime_;
    bool expanded_ = false;
    std::optional<QString> selectedChatId_;
};

}  // namespace hm
