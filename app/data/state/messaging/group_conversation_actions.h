#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

#include "data/models/conversation.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// Changes to a team group: its members, its name and its photo. Each answers the group as the backend
// now has it; failures reach the caller.
class GroupConversationActions {
public:
    static QCoro::Task<Conversation> removeParticipant(state::ProviderContainer& container,
                                                       QString conversationId, QString userId);
    // Reloads the team's conversations, whose lists show the group's members.
    static QCoro::Task<Conversation> addParticipant(state::ProviderContainer& container,
                                                    QString conversationId, QString userId);
    static QCoro::Task<Conversation> rename(state::ProviderContainer& container, QString conversationId,
                                            QString name);
    static QCoro::Task<Conversation> changePhoto(state::ProviderContainer& container, QString conversationId,
                                                 QString imagePath);
};

}  // namespace hm
