#include "data/datasources/message_datasource.h"

#include <QFileInfo>
#include <exception>

#include "core/config/api_constants.h"
#include "core/log/debug_console.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/form_builder.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

QString projectPath(const QString& projectId, const QString& tail) {
    return QStringLiteral("/projects/") + ApiConstants::segment(projectId) + tail;
}

QString conversationPath(const QString& conversationId, const QString& tail) {
    return QStringLiteral("/conversations/") + ApiConstants::segment(conversationId) + tail;
}

// The filter the backend knows: "project" is not one.
std::optional<QString> typeFilter(const std::optional<ConversationType>& type) {
    if (!type || *type == ConversationType::project) return std::nullopt;
    return enumJsonText(*type);
}

std::optional<Json> idOf(const Json* object) {
    if (!object || !object->is_object()) return std::nullopt;
    const Json* id = Env::find(*object, "id");
    if (!id || id->is_null()) return std::nullopt;
    return *id;
}

bool missing(const Json& object, const char* key) {
    return !Env::has(object, key);
}

Json numberOrText(const QString& text) {
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? Json(number) : Json(text.toStdString());
}

MultipartBody::File mediaFile(const QString& filePath) {
    const QString name = QFileInfo(filePath).fileName();
    return {QStringLiteral("media"), name, MultipartBody::contentTypeForFileName(name), {}, filePath};
}

}  // namespace

Json MessageDataSource::normalizeMessage(const Json& message) {
    Json out = message;
    if (out.is_object() && !out.contains("sender_id") && Env::has(out, "sender_company_id"))
        out["sender_id"] = out["sender_company_id"];
    return out;
}

Json MessageDataSource::normalizeConversation(const Json& conversation) {
    Json out = conversation;
    if (!out.is_object()) return out;
    const std::optional<Json> other = idOf(Env::find(out, "other_company"));
    const std::optional<Json> a = idOf(Env::find(out, "company_a"));
    const std::optional<Json> b = idOf(Env::find(out, "company_b"));
    if (other) out["other_company_id"] = *other;
    if (missing(out, "company_id")) {
        if (a && b && other)
            out["company_id"] = *a == *other ? *b : *a;
        else if (a)
            out["company_id"] = *a;
        else if (b)
            out["company_id"] = *b;
        else if (other)
            out["company_id"] = *other;
        else
            out["company_id"] = "";
    }
    if (missing(out, "other_company_id")) {
        if (a && b)
            out["other_company_id"] = out["company_id"] == *a ? *b : *a;
        else if (a)
            out["other_company_id"] = *a;
        else if (b)
            out["other_company_id"] = *b;
        else
            out["other_company_id"] = "";
    }
    if (const Json* piece = Env::find(out, "piece"); piece && piece->is_object()) {
        if (const std::optional<Json> pieceId = idOf(piece)) out["piece_id"] = *pieceId;
        Json copy = *piece;
        if (!copy.contains("imageUrl") && copy.contains("primary_image"))
            copy["imageUrl"] = copy["primary_image"];
        out["piece"] = std::move(copy);
    }
    if (const Json* latest = Env::find(out, "latest_message"); latest && !latest->is_null())
        out["last_message"] = normalizeMessage(*latest);
    return out;
}

Json MessageDataSource::extractMessageData(const Json& body) {
    const Json* data = Env::find(body, "data");
    if (data && data->is_object()) {
        const Json* inner = Env::find(*data, "data");
        return inner && inner->is_object() ? *inner : *data;
    }
    return body;
}

Json MessageDataSource::userIdValue(const QString& userId) {
    return numberOrText(userId);
}

QByteArray MessageDataSource::avatarContentType(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot >= 0 ? fileName.mid(dot + 1).toLower() : QString();
    return extension == u"png" ? QByteArray("image/png") : QByteArray("image/jpeg");
}

QCoro::Task<Conversation> MessageDataSource::conversationCall(QCoro::Task<HttpResponse> call) const {
    const HttpResponse response = co_await std::move(call);
    const Json reached = Env::dataOrBody(response.data);
    const Json* conversation = Env::find(reached, "conversation");
    if (!conversation || !conversation->is_object()) Env::typeFailure("conversation", "expected an object");
    co_return Conversation::fromJson(normalizeConversation(*conversation));
}

QCoro::Task<Message> MessageDataSource::messageCall(QCoro::Task<HttpResponse> call) const {
    const HttpResponse response = co_await std::move(call);
    co_return Message::fromJson(normalizeMessage(extractMessageData(Env::body(response.data))));
}

QCoro::Task<QList<Message>> MessageDataSource::messageListCall(QCoro::Task<HttpResponse> call) const {
    const HttpResponse response = co_await std::move(call);
    const Json* data = Env::find(Env::body(response.data), "data");
    if (!data || !data->is_array()) Env::typeFailure("data", "expected a list");
    QList<Message> out;
    for (const Json& element : *data) out.append(Message::fromJson(normalizeMessage(element)));
    co_return out;
}

QCoro::Task<QList<Conversation>> MessageDataSource::getConversations(
    std::optional<ConversationType> type, bool archived, std::optional<QString> projectMessageChannel) const {
    QueryBuilder query;
    query.opt(QStringLiteral("type"), typeFilter(type));
    if (archived) query.add(QStringLiteral("archived"), QStringLiteral("1"));
    query.opt(QStringLiteral("project_message_channel"), projectMessageChannel);
    const HttpResponse response = co_await get(QStringLiteral("/conversations"), query);
    const Json* data = Env::find(Env::body(response.data), "data");
    if (!data || !data->is_array()) Env::typeFailure("data", "expected a list");
    QList<Conversation> out;
    for (std::size_t index = 0; index < data->size(); ++index) {
        try {
            out.append(Conversation::fromJson(normalizeConversation((*data)[index])));
        } catch (const std::exception& error) {
            // The element itself is not written out: it carries message text and names.
            debugPrint(QStringLiteral("❌ Error parsing conversation %1: %2")
                           .arg(index)
                           .arg(QString::fromUtf8(error.what())));
            throw;
        }
    }
    co_return out;
}

QCoro::Task<qint64> MessageDataSource::getUnreadCount(std::optional<ConversationType> type) const {
    QueryBuilder query;
    query.opt(QStringLiteral("type"), typeFilter(type));
    const HttpResponse response = co_await get(QStringLiteral("/messages/unread-count"), query);
    co_return Env::count(Env::dataIfObject(Env::body(response.data)), "count");
}

QCoro::Task<ProjectUnreadCounts> MessageDataSource::getProjectUnreadCount(QString projectId) const {
    const HttpResponse response =
        co_await get(projectPath(projectId, QStringLiteral("/messages/unread-count")));
    const Json counts = Env::dataIfObject(Env::body(response.data));
    co_return ProjectUnreadCounts{Env::count(counts, "client_count"), Env::count(counts, "team_count"),
                                  Env::count(counts, "count")};
}

QCoro::Task<void> MessageDataSource::markConversationAsRead(QString conversationId) const {
    co_await post(conversationPath(conversationId, QStringLiteral("/mark-read")));
    debugPrint(QStringLiteral("✅ Conversa ") + conversationId + QStringLiteral(" marcada como lida"));
}

QCoro::Task<void> MessageDataSource::markProjectAsRead(QString projectId, bool isInternal) const {
    const Json body = BodyBuilder().set("is_internal", isInternal);
    co_await post(projectPath(projectId, QStringLiteral("/messages/mark-read")), body);
    debugPrint(QStringLiteral("✅ Projeto ") + projectId + QStringLiteral(" marcado como lido"));
}

QCoro::Task<QList<Message>> MessageDataSource::getMessages(QString conversationId) const {
    auto call = get(ApiConstants::conversationMessages(conversationId));
    co_return co_await messageListCall(std::move(call));
}

QCoro::Task<QList<Message>> MessageDataSource::getProjectMessages(QString projectId, bool isInternal) const {
    QueryBuilder query;
    query.add(QStringLiteral("is_internal"), isInternal ? QStringLiteral("1") : QStringLiteral("0"));
    auto call = get(projectPath(projectId, QStringLiteral("/messages")), query);
    co_return co_await messageListCall(std::move(call));
}

QCoro::Task<Message> MessageDataSource::sendMessage(
    QString conversationId, QString content, std::optional<QString> repliedToId,
    std::optional<std::vector<qint64>> mentionedUserIds) const {
    BodyBuilder body;
    body.set("content", content).opt("replied_to_id", repliedToId);
    if (mentionedUserIds && !mentionedUserIds->empty())
        body.set("mentioned_user_ids", Json(*mentionedUserIds));
    auto call = post(conversationPath(conversationId, QStringLiteral("/messages")), body.build());
    co_return co_await messageCall(std::move(call));
}

QCoro::Task<Message> MessageDataSource::sendMediaMessage(QString conversationId, QString filePath,
                                                         QString type, std::optional<QString> content,
                                                         std::optional<int> durationSeconds) const {
    FormBuilder form;
    form.add(QStringLiteral("type"), type)
        .nonEmpty(QStringLiteral("content"), content)
        .opt(QStringLiteral("duration"), durationSeconds)
        .file(mediaFile(filePath));
    auto call = postForm(conversationPath(conversationId, QStringLiteral("/messages")), form.build());
    co_return co_await messageCall(std::move(call));
}

QCoro::Task<Message> MessageDataSource::sendProjectMessage(
    QString projectId, QString content, std::optional<bool> isInternal,
    std::optional<std::vector<qint64>> mentionedUserIds, std::optional<QString> repliedToId) const {
    BodyBuilder body;
    body.set("content", content);
    if (mentionedUserIds && !mentionedUserIds->empty())
        body.set("mentioned_user_ids", Json(*mentionedUserIds));
    body.opt("is_internal", isInternal).opt("replied_to_id", repliedToId);
    auto call = post(projectPath(projectId, QStringLiteral("/messages")), body.build());
    co_return co_await messageCall(std::move(call));
}

QCoro::Task<Message> MessageDataSource::sendProjectMediaMessage(QString filePath, QString projectId,
                                                                QString type, std::optional<QString> content,
                                                                std::optional<int> durationSeconds,
                                                                std::optional<bool> isInternal) const {
    FormBuilder form;
    form.add(QStringLiteral("type"), type)
        .nonEmpty(QStringLiteral("content"), content)
        .opt(QStringLiteral("duration"), durationSeconds);
    if (isInternal)
        form.add(QStringLiteral("is_internal"), *isInternal ? QStringLiteral("1") : QStringLiteral("0"));
    form.file(mediaFile(filePath));
    auto call = postForm(projectPath(projectId, QStringLiteral("/messages")), form.build());
    co_return co_await messageCall(std::move(call));
}

QCoro::Task<Conversation> MessageDataSource::startConversation(QString message, std::optional<QString> userId,
                                                               ConversationType type,
                                                               std::optional<QString> otherCompanyId) const {
    const Json body = BodyBuilder()
                          .opt("user_id", userId)
                          .opt("company_id", otherCompanyId)
                          .set("message", message)
                          .set("type", enumJsonText(type));
    auto call = post(QStringLiteral("/conversations"), body);
    co_return co_await conversationCall(std::move(call));
}

QCoro::Task<Conversation> MessageDataSource::startGroupConversation(QString message,
                                                                    std::optional<QString> name,
                                                                    QStringList userIds) const {
    Json ids = Json::array();
    for (const QString& id : userIds) ids.push_back(numberOrText(id));
    const Json body = BodyBuilder().set("user_ids", ids).set("message", message).opt("name", name);
    auto call = post(QStringLiteral("/conversations/group"), body);
    co_return co_await conversationCall(std::move(call));
}

QCoro::Task<Conversation> MessageDataSource::updateGroupConversation(
    QString conversationId, std::optional<QString> name, std::optional<QString> avatarPath) const {
    FormBuilder form;
    form.opt(QStringLiteral("name"), name);
    if (avatarPath) {
        const QString fileName = avatarPath->mid(avatarPath->lastIndexOf(u'/') + 1);
        form.file({QStringLiteral("avatar"), fileName, avatarContentType(fileName), {}, *avatarPath});
    }
    auto call = postForm(ApiConstants::updateGroupConversation(conversationId), form.build());
    co_return co_await conversationCall(std::move(call));
}

QCoro::Task<Conversation> MessageDataSource::addGroupParticipant(QString conversationId,
                                                                 QString userId) const {
    const Json body = BodyBuilder().set("user_id", numberOrText(userId));
    auto call = post(ApiConstants::addGroupParticipant(conversationId), body);
    co_return co_await conversationCall(std::move(call));
}

QCoro::Task<Conversation> MessageDataSource::removeGroupParticipant(QString conversationId,
                                                                    QString userId) const {
    auto call = del(ApiConstants::removeGroupParticipant(conversationId, userId));
    co_return co_await conversationCall(std::move(call));
}

QCoro::Task<Conversation> MessageDataSource::archiveConversation(QString conversationId) const {
    auto call = post(ApiConstants::archiveConversation(conversationId));
    co_return co_await conversationCall(std::move(call));
}

QCoro::Task<Conversation> MessageDataSource::unarchiveConversation(QString conversationId) const {
    auto call = post(ApiConstants::unarchiveConversation(conversationId));
    co_return co_await conversationCall(std::move(call));
}

QCoro::Task<HttpResponse> MessageDataSource::sendQuietly(QString path) const {
    try {
        co_return co_await apiClient()->post(path);
    } catch (const TransportError&) {
        co_return HttpResponse{};
    }
}

QCoro::Task<void> MessageDataSource::sendTypingStatus(QString conversationId) const {
    co_await sendQuietly(conversationPath(conversationId, QStringLiteral("/typing")));
}

QCoro::Task<void> MessageDataSource::sendProjectTypingStatus(QString projectId) const {
    co_await sendQuietly(projectPath(projectId, QStringLiteral("/typing")));
}

// The typing object, or none when the backend could not be reached (logged with `failurePrefix`).
QCoro::Task<std::optional<Json>> MessageDataSource::readTyping(QString path, QString failurePrefix) const {
    HttpResponse response;
    try {
        response = co_await apiClient()->get(path);
    } catch (const TransportError& error) {
        debugPrint(failurePrefix + error.message());
        co_return std::nullopt;
    }
    co_return Env::dataIfObject(Env::body(response.data));
}

QCoro::Task<TypingState> MessageDataSource::getTypingStatus(QString conversationId) const {
    const std::optional<Json> typing =
        co_await readTyping(conversationPath(conversationId, QStringLiteral("/typing")),
                            QStringLiteral("Error getting typing status: "));
    if (!typing) co_return TypingState{};
    const JsonReader reader(*typing);
    co_return TypingState{reader.flag("is_typing", false), reader.optText("user_name")};
}

QCoro::Task<TypingState> MessageDataSource::getProjectTypingStatus(QString projectId) const {
    const std::optional<Json> typing =
        co_await readTyping(projectPath(projectId, QStringLiteral("/typing")),
                            QStringLiteral("Error getting project typing status: "));
    if (!typing) co_return TypingState{};
    const QList<Json> users = Env::list(Env::find(*typing, "typing_users"));
    if (users.isEmpty()) co_return TypingState{JsonReader(*typing).flag("is_typing", false), std::nullopt};
    co_return TypingState{true, JsonReader(users.first()).optText("name")};
}

const state::Provider<std::shared_ptr<MessageDataSource>>& messageDataSourceProvider() {
    static const state::Provider<std::shared_ptr<MessageDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<MessageDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("messageDataSourceProvider")});
    return provider;
}

}  // namespace hm
