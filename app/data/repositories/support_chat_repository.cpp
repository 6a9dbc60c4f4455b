#include "data/repositories/support_chat_repository.h"

#include "core/state/ref.h"
#include "data/json/json.h"

namespace hm {

QCoro::Task<SupportChatSessionBundle> SupportChatRepository::getOrCreateSession(
    QString kind, std::optional<QString> sessionId) const {
    co_return co_await source_->getOrCreateSession(std::move(kind), std::move(sessionId));
}

QCoro::Task<SupportChatSessionBundle> SupportChatRepository::pollMessages(std::optional<QString> after,
                                                                          QString kind,
                                                                          QString sessionId) const {
    co_return co_await source_->pollMessages(std::move(after), std::move(kind), std::move(sessionId));
}

QCoro::Task<SupportChatSendResult> SupportChatRepository::sendMessage(QString content,
                                                                      std::vector<Json> attachments,
                                                                      QString kind) const {
    co_return co_await source_->sendMessage(std::move(content), std::move(attachments), std::move(kind));
}

QCoro::Task<Json> SupportChatRepository::uploadAttachment(QByteArray bytes, QString fileName,
                                                          QString kind) const {
    co_return co_await source_->uploadAttachment(std::move(bytes), std::move(fileName), std::move(kind));
}

QCoro::Task<std::optional<SupportChatMessage>> SupportChatRepository::confirmAction(QString actionId) const {
    co_return co_await source_->confirmAction(std::move(actionId));
}

QCoro::Task<std::optional<SupportChatMessage>> SupportChatRepository::cancelAction(QString actionId) const {
    co_return co_await source_->cancelAction(std::move(actionId));
}

QCoro::Task<SupportChatSessionBundle> SupportChatRepository::startHumanChat() const {
    co_return co_await source_->startHumanChat();
}

QCoro::Task<void> SupportChatRepository::endHumanChat() const {
    co_await source_->endHumanChat();
}

const state::Provider<std::shared_ptr<SupportChatRepository>>& supportChatRepositoryProvider() {
    static const state::Provider<std::shared_ptr<SupportChatRepository>> provider(
        [](state::Ref& ref) {
            return std::make_shared<SupportChatRepository>(ref.watch(supportChatDataSourceProvider()));
        },
        {QStringLiteral("supportChatRepositoryProvider")});
    return provider;
}

}  // namespace hm
