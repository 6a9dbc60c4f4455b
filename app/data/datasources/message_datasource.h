#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/conversation.h"
#include "data/models/message.h"

namespace hm {

// Who is typing in a conversation or job chat right now.
struct TypingState {
    bool isTyping = false;
    std::optional<QString> userName;
    bool operator==(const TypingState&) const = default;
};

// The unread messages of a job's two chat channels.
struct ProjectUnreadCounts {
    qint64 client = 0;
    qint64 team = 0;
    qint64 total = 0;
    bool operator==(const ProjectUnreadCounts&) const = default;
};

// The one gateway to the backend's conversations: team, company-to-company and group conversations and the
// team and client channels of every job. No cache and no timer: the messaging state polls.
class MessageDataSource : public BaseDataSource {
public:
    explicit MessageDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    // The type "project" is not a filter the backend knows, so it is left out like an absent one. One
    // element that does not read fails the whole list.
    QCoro::Task<QList<Conversation>> getConversations(
        std::optional<ConversationType> type = std::nullopt, bool archived = false,
        std::optional<QString> projectMessageChannel = std::nullopt) const;
    QCoro::Task<qint64> getUnreadCount(std::optional<ConversationType> type = std::nullopt) const;
    QCoro::Task<ProjectUnreadCounts> getProjectUnreadCount(QString projectId) const;
    QCoro::Task<void> markConversationAsRead(QString conversationId) const;
    // `isInternal` true marks the team channel, false the client channel.
    QCoro::Task<void> markProjectAsRead(QString projectId, bool isInternal) const;
    QCoro::Task<QList<Message>> getMessages(QString conversationId) const;
    QCoro::Task<QList<Message>> getProjectMessages(QString projectId, bool isInternal) const;
    QCoro::Task<Message> sendMessage(
        QString conversationId, QString content, std::optional<QString> repliedToId = std::nullopt,
        std::optional<std::vector<qint64>> mentionedUserIds = std::nullopt) const;
    // `type` is the message type: "image", "audio" or "file".
    QCoro::Task<Message> sendMediaMessage(QString conversationId, QString filePath, QString type,
                                          std::optional<QString> content = std::nullopt,
                                          std::optional<int> durationSeconds = std::nullopt) const;
    QCoro::Task<Message> sendProjectMessage(
        QString projectId, QString content, std::optional<bool> isInternal = std::nullopt,
        std::optional<std::vector<qint64>> mentionedUserIds = std::nullopt,
        std::optional<QString> repliedToId = std::nullopt) const;
    QCoro::Task<Message> sendProjectMediaMessage(QString filePath, QString projectId, QString type,
                                                 std::optional<QString> content = std::nullopt,
                                                 std::optional<int> durationSeconds = std::nullopt,
                                                 std::optional<bool> isInternal = std::nullopt) const;
    QCoro::Task<Conversation> startConversation(QString message, std::optional<QString> userId,
                                                ConversationType type,
                                                std::optional<QString> otherCompanyId = std::nullopt) const;
    QCoro::Task<Conversation> startGroupConversation(QString message, std::optional<QString> name,
                                                     QStringList userIds) const;
    QCoro::Task<Conversation> updateGroupConversation(QString conversationId,
                                                      std::optional<QString> name = std::nullopt,
                                                      std::optional<QString> avatarPath = std::nullopt) const;
    QCoro::Task<Conversation> addGroupParticipant(QString conversationId, QString userId) const;
    QCoro::Task<Conversation> removeGroupParticipant(QString conversationId, QString userId) const;
    QCoro::Task<Conversation> archiveConversation(QString conversationId) const;
    QCoro::Task<Conversation> unarchiveConversation(QString conversationId) const;

    // The typing calls are best effort: an unreachable backend is swallowed (the reads then say nobody
    // types); a malformed answer still fails.
    QCoro::Task<void> sendTypingStatus(QString conversationId) const;
    QCoro::Task<void> sendProjectTypingStatus(QString projectId) const;
    QCoro::Task<TypingState> getTypingStatus(QString conversationId) const;
    QCoro::Task<TypingState> getProjectTypingStatus(QString projectId) const;

    // The backend's conversation objects name the two companies in several ways; these fill "company_id",
    // "other_company_id", "piece_id" and "last_message" the way the records read them.
    static Json normalizeConversation(const Json& conversation);
    // A message sent by a company carries only "sender_company_id".
    static Json normalizeMessage(const Json& message);
    // The single message of a send answer: "data" -> "data", "data", or the answer itself.
    static Json extractMessageData(const Json& body);
    // A user id for a JSON body: the integer when the text is one, else the text.
    static Json userIdValue(const QString& userId);
    // The content type of a group avatar: PNG by the name's extension, JPEG otherwise.
    static QByteArray avatarContentType(const QString& fileName);

private:
    QCoro::Task<Conversation> conversationCall(QCoro::Task<HttpResponse> call) const;
    QCoro::Task<Message> messageCall(QCoro::Task<HttpResponse> call) const;
    QCoro::Task<QList<Message>> messageListCall(QCoro::Task<HttpResponse> call) const;
    QCoro::Task<HttpResponse> sendQuietly(QString path) const;
    QCoro::Task<std::optional<Json>> readTyping(QString path, QString failurePrefix) const;
};

const state::Provider<std::shared_ptr<MessageDataSource>>& messageDataSourceProvider();

}  // namespace hm
