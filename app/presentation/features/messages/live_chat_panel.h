#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/models/conversation.h"

class QStackedWidget;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}
class LiveChatView;

// The open website live chat: the list of website chats, or one chat with its visitor details, the
// moderation menu and a text composer.
class LiveChatPanel : public QWidget {
public:
    struct Actions {
        std::function<void(const QString& chatId)> open;
        std::function<void()> minimize;
        std::function<void()> back;
    };

    LiveChatPanel(state::ProviderContainer& container, Actions actions, QWidget* parent = nullptr);

    // The chats to list and the chat shown (none shows the list).
    void present(const QList<Conversation>& chats, const std::optional<Conversation>& selected);
    LiveChatView* chatView() const;
    QWidget* listPage() const { return listPage_; }
    bool showsList() const;

private:
    void fillList(const QList<Conversation>& chats);

    state::ProviderContainer& container_;
    Actions actions_;
    QStackedWidget* pages_;
    QWidget* listPage_;
    QVBoxLayout* rows_;
    QPointer<LiveChatView> chatView_;
    QList<Conversation> listed_;
};

}  // namespace hm
