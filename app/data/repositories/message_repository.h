#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/models/conversation.h"

namespace hm {

class MessageDataSource;

// The two conversation operations of the job chat sheets and the company profile.
class MessageRepository {
public:
    explicit MessageRepository(std::shared_ptr<MessageDataSource> source) : source_(std::move(source)) {}

    QCoro::Task<void> markProjectAsRead(QString projectId, bool isInternal) const;
    // How a company opens a conversation with another company: no user, type "external".
    QCoro::Task<Conversation> startConversation(QString message, QString otherCompanyId) const;

private:
    std::shared_ptr<MessageDataSource> source_;
};

const state::Provider<std::shared_ptr<MessageRepository>>& messageRepositoryProvider();

}  // namespace hm
