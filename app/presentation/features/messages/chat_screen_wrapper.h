#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The page of "/chat/:conversationId": finds the conversation among the user's and shows its chat, a
// loader meanwhile, the failure with a retry, or "Conversation not found" with a way back.
class ChatScreenWrapper : public QWidget {
public:
    ChatScreenWrapper(state::ProviderContainer& container, QString conversationId,
                      std::function<void()> close, QWidget* parent = nullptr);

private:
    state::ProviderContainer& container_;
    QString conversationId_;
    std::function<void()> close_;
    state::Watcher* watcher_;
    QWidget* shown_ = nullptr;
    bool chatShown_ = false;
};

}  // namespace hm
