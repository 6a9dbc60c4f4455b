#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/support_chat_message.h"
#include "data/models/support_chat_session.h"

namespace hm {

// What sending a chat message gives back: the session after it and the stored message.
struct SupportChatSendResult {
    SupportChatSession session;
    SupportChatMessage message;
};

// The support chat: the assistant ("concierge") and the person of the service ("human"). The chat state
// polls and backs off; this layer keeps no state.
class SupportChatDataSource : public BaseDataSource {
public:
    explicit SupportChatDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<SupportChatSessionBundle> getOrCreateSession(
        QString kind, std::optional<QString> sessionId = std::nullopt) const;
    // The messages after `after` (all of them without it).
    QCoro::Task<SupportChatSessionBundle> pollMessages(std::optional<QString> after, QString kind,
                                                       QString sessionId) const;
    // `attachments` are the references uploadAttachment gave; only their "path", "mime" and "size" travel.
    QCoro::Task<SupportChatSendResult> sendMessage(QString content, std::vector<Json> attachments,
                                                   QString kind) const;
    QCoro::Task<Json> uploadAttachment(QByteArray bytes, QString fileName, QString kind) const;
    // The message the backend sends with the outcome, also when it refuses the action; none when it sends
    // no message with a success.
    QCoro::Task<std::optional<SupportChatMessage>> confirmAction(QString actionId) const;
    QCoro::Task<std::optional<SupportChatMessage>> cancelAction(QString actionId) const;
    QCoro::Task<SupportChatSessionBundle> startHumanChat() const;
    QCoro::Task<void> endHumanChat() const;

    static std::optional<SupportChatMessage> messageFrom(const Json& body);

private:
    QCoro::Task<std::optional<SupportChatMessage>> postAction(QString path) const;
};

const state::Provider<std::shared_ptr<SupportChatDataSource>>& supportChatDataSourceProvider();

}  // namespace hm
