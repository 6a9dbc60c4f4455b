#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QToolButton>
#include <functional>
#include <optional>

#include "data/models/conversation.h"

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The "more" button of an open website chat: close or reopen the chat, and ban or unban the visitor's
// e-mail address (only when the visitor left one). Results and failures show as snack bars.
class ModerationMenu : public QToolButton {
public:
    enum class Choice { close, reopen, ban, unban };
    struct Hooks {
        // The ban's reason, trimmed; none when cancelled. Tests answer it without a dialog.
        std::function<QCoro::Task<std::optional<QString>>(QWidget* parent, const QString& email)>
            askBanReason;
    };

    ModerationMenu(state::ProviderContainer& container, Conversation chat, Hooks hooks = {},
                   QWidget* parent = nullptr);

    // What the menu offers now, in order.
    QList<Choice> choices() const;
    QCoro::Task<void> run(Choice choice);
    void setConversation(const Conversation& chat) { chat_ = chat; }

private:
    void showChoices();
    std::optional<QString> email() const;

    state::ProviderContainer& container_;
    Conversation chat_;
    Hooks hooks_;
    state::Watcher* watcher_;
};

}  // namespace hm
