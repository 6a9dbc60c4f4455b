#include "data/repositories/message_repository.h"

#include "core/state/ref.h"
#include "data/datasources/message_datasource.h"

namespace hm {

QCoro::Task<void> MessageRepository::markProjectAsRead(QString projectId, bool isInternal) const {
    co_await source_->markProjectAsRead(std::move(projectId), isInternal);
}

QCoro::Task<Conversation> MessageRepository::startConversation(QString message,
                                                               QString otherCompanyId) const {
    const std::optional<QString> noUser;
    const std::optional<QString> company = std::move(otherCompanyId);
    co_return co_await source_->startConversation(std::move(message), noUser, ConversationType::external,
                                                  company);
}

const state::Provider<std::shared_ptr<MessageRepository>>& messageRepositoryProvider() {
    static const state::Provider<std::shared_ptr<MessageRepository>> provider(
        [](state::Ref& ref) {
            return std::make_shared<MessageRepository>(ref.watch(messageDataSourceProvider()));
        },
        {QStringLiteral("messageRepositoryProvider")});
    return provider;
}

}  // namespace hm
