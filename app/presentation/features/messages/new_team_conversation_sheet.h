#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

#include "data/models/conversation.h"
#include "data/models/team_member.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// Starts a team conversation: the colleague, picked from the company's team (the user left out), and the
// first message. The started conversation is handed on to be opened.
class NewTeamConversationSheet : public QDialog {
public:
    NewTeamConversationSheet(state::ProviderContainer& container,
                             std::function<void(const Conversation&)> onStarted, QWidget* parent = nullptr);

    QListWidget* members() const { return members_; }
    QPlainTextEdit* message() const { return message_; }
    QCoro::Task<void> start();

private:
    void refreshStart();

    state::ProviderContainer& container_;
    std::function<void(const Conversation&)> onStarted_;
    state::Watcher* watcher_;
    QListWidget* members_;
    QPlainTextEdit* message_;
    QPushButton* start_;
    QList<TeamMember> shown_;
    bool sending_ = false;
};

}  // namespace hm
