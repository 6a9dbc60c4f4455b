#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "data/models/conversation.h"
#include "data/models/conversation_user.h"
#include "data/models/team_member.h"

class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// A group's photo, name and members. Its creator renames it, changes its photo and removes members (never
// themselves); every member may add a colleague. Each change reaches the backend first; then the sheet
// and the chat it came from follow.
class GroupInfoSheet : public QDialog {
public:
    struct Params {
        QString conversationId;
        QString name;
        std::optional<QString> avatarUrl;
        QList<ConversationUser> participants;
        std::optional<QString> createdBy;
        bool isCreator = false;
        std::function<void(const QString& userId)> onParticipantRemoved;
        std::function<void(const ConversationUser& user)> onParticipantAdded;
        std::function<void(const std::optional<QString>& name, const std::optional<QString>& avatarUrl)>
            onGroupUpdated;
    };
    // The questions the sheet asks; tests answer them without dialogs.
    struct Hooks {
        std::function<QCoro::Task<bool>(QWidget* parent)> confirmRemove;
        std::function<QCoro::Task<std::optional<TeamMember>>(QWidget* parent, QList<TeamMember> candidates)>
            chooseMember;
        std::function<QCoro::Task<std::optional<QString>>(QWidget* parent, QString current)> askName;
        std::function<QCoro::Task<std::optional<QString>>(QWidget* parent)> pickPhoto;
    };

    GroupInfoSheet(state::ProviderContainer& container, Params params, Hooks hooks = {},
                   QWidget* parent = nullptr);

    const QList<ConversationUser>& participants() const { return participants_; }
    bool isLoading() const { return loading_; }
    // Members of the team who could join: with a user record, not the user, not in the group yet.
    static QList<TeamMember> candidates(const QList<TeamMember>& team, const QString& userId,
                                        const QList<ConversationUser>& participants);

    QCoro::Task<void> removeParticipant(ConversationUser participant);
    QCoro::Task<void> addParticipant();
    QCoro::Task<void> rename();
    QCoro::Task<void> changePhoto();

private:
    // Sends one change with the progress bar up; on failure the bar goes and the failure shows. None when
    // it failed or the sheet has closed.
    QCoro::Task<std::optional<Conversation>> sendChange(
        std::function<QCoro::Task<Conversation>(state::ProviderContainer&)> change);
    void renderParticipants();
    void setLoading(bool loading);

    state::ProviderContainer& container_;
    Params params_;
    Hooks hooks_;
    QList<ConversationUser> participants_;
    QVBoxLayout* rows_;
    QProgressBar* progress_;
    QPushButton* add_;
    bool loading_ = false;
};

}  // namespace hm
