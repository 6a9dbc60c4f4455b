#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/datasources/support_chat_datasource.h"

namespace hm {

// The support chat state's gateway: forwards every operation to the data source unchanged.
class SupportChatRepository {
public:
    explicit SupportChatRepository(std::shared_ptr<SupportChatDataSource> source)
        : source_(std::move(source)) {}

    QCoro::Task<SupportChatSessionBundle> getOrCreateSession(
        QString kind, std::optional<QString> sessionId = std::nullopt) const;
    QCoro::Task<SupportChatSessionBundle> pollMessages(std::optional<QString> after, QString kind,
                                                       QString sessionId) const;
    QCoro::Task<SupportChatSendResult> sendMessage(QString content, std::vector<Json> attachments,
                                                   QString kind) const;
    QCoro::Task<Json> uploadAttachment(QByteArray bytes, QString fileName, QString kind) const;
    QCoro::Task<std::optional<SupportChatMessage>> confirmAction(QString actionId) const;
    QCoro::Task<std::optional<SupportChatMessage>> cancelAction(QString actionId) const;
    QCoro::Task<SupportChatSessionBundle> startHumanChat() const;
    QCoro::Task<void> endHumanChat() const;

private:
    std::shared_ptr<SupportChatDataSource> source_;
};

const state::Provider<std::shared_ptr<SupportChatRepository>>& supportChatRepositoryProvider();

}  // namespace hm
