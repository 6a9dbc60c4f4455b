#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "data/models/conversation.h"
#include "presentation/features/messages/chat_screen.h"

class QLineEdit;
class QStackedWidget;
class QToolButton;
class QPushButton;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state
class ConversationsList;
class MessageTabStrip;

// The inbox ("/messages"): every conversation in five tabs with their unread counts, one search for all
// of them, "mark all as read" for the shown tab and the archived conversations. From 900 pixels wide the
// chosen conversation opens beside the list; narrower, it opens over the page.
class ConversationsScreen : public QWidget {
public:
    static constexpr int kWideFrom = 900;
    struct Hooks {
        ChatInput::Hooks input;
        std::function<void()> newConversation;
    };
    explicit ConversationsScreen(state::ProviderContainer& container, Hooks hooks = {},
                                 QWidget* parent = nullptr);

    // The actions the screen cannot reach itself (set once, right after creation).
    void setHooks(Hooks hooks);
    int selectedTab() const { return tab_; }
    void selectTab(int index);
    void select(const Conversation& conversation, bool useClientChannel);
    void clearSelection();
    std::optional<QString> selectedId() const;
    ConversationsList* list(int tab) const { return lists_.value(tab); }
    MessageTabStrip* tabStrip() const { return tabStrip_; }
    QLineEdit* search() const { return search_; }
    bool isWide() const { return wide_; }
    QWidget* detail() const { return detail_; }
    QToolButton* markAllButton() const { return markAll_; }
    QCoro::Task<void> markAllVisibleAsRead();
    void showArchived();

    static ChatScreen::Params chatParams(const Conversation& conversation, bool useClientChannel);
    // The chat a conversation opens as: a job's client or team chat, a team conversation or group, or the
    // conversation page for the others. Without `onClose` it closes the sheet around it.
    static QWidget* chatViewFor(state::ProviderContainer& container, const Conversation& conversation,
                                bool useClientChannel, std::function<void()> onClose,
                                ChatInput::Hooks inputHooks, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLayout(bool wide);
    void showDetail();
    void refreshActions();
    void openSheet(const Conversation& conversation, bool useClientChannel);

    state::ProviderContainer& container_;
    Hooks hooks_;
    state::Watcher* watcher_;
    MessageTabStrip* tabStrip_;
    QLineEdit* search_;
    QWidget* listsPane_;
    QStackedWidget* pages_;
    QList<ConversationsList*> lists_;
    QWidget* detail_;
    QWidget* frame_ = nullptr;
    QToolButton* markAll_;
    QPushButton* newConversation_;
    int tab_ = 0;
    bool wide_ = false;
    bool layoutBuilt_ = false;
    std::optional<Conversation> selected_;
    bool selectedClientChannel_ = false;
    QList<qint64> counts_ = {0, 0, 0, 0, 0};
};

}  // namespace hm
