// The messages area: the user's conversations (team, group, job, website visitors and other companies),
// their threads, read marks, archiving, typing, the unread counts and the website chat's banned visitors,
// kept in memory for the session. A contact answers a direct message a few seconds later (typing
// meanwhile). HM_DEMO_FAIL_SENDS=N refuses the next N messages sent, so a failed message and its retry can
// be shown.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QTimer>
#include <memory>

#include "demo_areas.h"
#include "demo_routes.h"
#include "support/fake_backend_multipart.h"

namespace hm::demo {
namespace {

struct MessagesData {
    QJsonArray conversations;
    QMap<QString, QJsonArray> threads;         // by conversation id
    QMap<QString, QJsonArray> projectThreads;  // by job id, both channels
    QSet<QString> typing;                      // conversations where the contact types right now
    int nextId = 1000;
    QMap<QString, QString> teamNames;  // user id -> name, for new team conversations
    int failSends = 0;
    int replyAfterMs = 4000;
    QString replyText;
    QJsonArray widgetBlocks;  // the website chat's banned visitors
    int nextBlockId = 1;
};

// A job's conversation (a website chat among them) reads and writes the job's client channel.
QString conversationProject(const MessagesData& data, const QString& conversationId) {
    for (const QJsonValue& value : data.conversations) {
        const QJsonObject conversation = value.toObject();
        if (conversation.value("id").toString() == conversationId &&
            conversation.value("type").toString() == "project")
            return conversation.value("project_id").toString();
    }
    return QString();
}

QString messagesStamp(qint64 minutesAgo) {
    return QDateTime::currentDateTimeUtc().addSecs(-minutesAgo * 60).toString(Qt::ISODateWithMs);
}

// Seed messages carry "minutes_ago"; the answers carry "created_at".
QJsonArray datedMessages(const QJsonArray& seed, const QString& conversationId) {
    QJsonArray out;
    for (const QJsonValue& value : seed) {
        QJsonObject message = value.toObject();
        message.insert("created_at", messagesStamp(message.take("minutes_ago").toInt()));
        message.insert("conversation_id", conversationId);
        if (!message.contains("is_read")) message.insert("is_read", false);
        out.append(message);
    }
    return out;
}

QJsonArray channelOf(const QJsonArray& thread, std::optional<bool> internal) {
    if (!internal) return thread;
    QJsonArray out;
    for (const QJsonValue& value : thread) {
        if (value.toObject().value("is_internal").toBool() == *internal) out.append(value);
    }
    return out;
}

// A conversation as the lists show it: its newest message and the unread count of the asked channel.
QJsonObject listedConversation(const MessagesData& data, QJsonObject conversation,
                               std::optional<bool> channel) {
    const QString id = conversation.value("id").toString();
    QJsonArray thread = data.threads.value(id);
    if (conversation.value("type").toString() == "project") {
        const QString project = conversation.value("project_id").toString();
        thread = channelOf(data.projectThreads.value(project), channel);
        if (channel == false) {
            conversation.insert("unread_count", conversation.value("client_unread").toInt());
        } else if (channel == true) {
            conversation.insert("unread_count", conversation.value("team_unread").toInt());
        } else {
            conversation.insert("unread_count", conversation.value("client_unread").toInt() +
                                                    conversation.value("team_unread").toInt());
        }
    }
    if (!thread.isEmpty()) {
        const QJsonObject latest = thread.last().toObject();
        conversation.insert("latest_message", latest);
        conversation.insert("last_message_at", latest.value("created_at"));
    }
    conversation.insert("updated_at", messagesStamp(conversation.value("minutes_ago").toInt()));
    conversation.insert("created_at", messagesStamp(conversation.value("minutes_ago").toInt() + 60));
    conversation.insert("company_id", "1");
    return conversation;
}

int conversationIndex(const MessagesData& data, const QString& id) {
    for (int i = 0; i < data.conversations.size(); ++i) {
        if (data.conversations[i].toObject().value("id").toString() == id) return i;
    }
    return -1;
}

int projectConversationIndex(const MessagesData& data, const QString& projectId) {
    for (int i = 0; i < data.conversations.size(); ++i) {
        const QJsonObject conversation = data.conversations[i].toObject();
        if (conversation.value("type").toString() == "project" &&
            conversation.value("project_id").toString() == projectId)
            return i;
    }
    return -1;
}

// The message a send creates, from a JSON body or an upload form.
QJsonObject sentMessage(MessagesData& data, const test::RecordedRequest& request, const QJsonObject& user,
                        const QString& conversationId) {
    QJsonObject message{{"id", QStringLiteral("m-%1").arg(++data.nextId)},
                        {"conversation_id", conversationId},
                        {"sender_user_id", user.value("id").toVariant().toString()},
                        {"sender_user", QJsonObject{{"id", user.value("id").toVariant().toString()},
                                                    {"name", user.value("name")}}},
                        {"is_mine", true},
                        {"is_read", false},
                        {"type", "text"},
                        {"content", ""},
                        {"is_internal", true},
                        {"created_at", messagesStamp(0)}};
    if (request.header("Content-Type").startsWith("multipart/")) {
        for (const test::MultipartPart& part : test::parseMultipart(request)) {
            if (!part.filename.isEmpty()) {
                message.insert("file_name", part.filename);
                message.insert("file_size", part.data.size());
                continue;
            }
            const QString text = QString::fromUtf8(part.data);
            if (part.name == "type") message.insert("type", text);
            if (part.name == "content") message.insert("content", text);
            if (part.name == "duration") message.insert("media_duration", text.toInt());
            if (part.name == "is_internal") message.insert("is_internal", text == "1" || text == "true");
        }
        return message;
    }
    const QJsonObject body = request.jsonObject();
    message.insert("content", body.value("content").toString());
    if (body.contains("is_internal")) message.insert("is_internal", body.value("is_internal").toBool());
    if (body.contains("mentioned_user_ids"))
        message.insert("mentioned_user_ids", body.value("mentioned_user_ids"));
    const QString repliedTo = body.value("replied_to_id").toString();
    if (!repliedTo.isEmpty()) {
        message.insert("replied_to_id", repliedTo);
        for (const QJsonValue& value : data.threads.value(conversationId)) {
            const QJsonObject quoted = value.toObject();
            if (quoted.value("id").toString() != repliedTo) continue;
            message.insert("replied_to", QJsonObject{{"id", repliedTo},
                                                     {"content", quoted.value("content")},
                                                     {"type", quoted.value("type")},
                                                     {"sender_user_id", quoted.value("sender_user_id")},
                                                     {"sender_user", quoted.value("sender_user")}});
        }
    }
    return message;
}

// A direct contact types for a moment and answers.
void scheduleReply(const std::shared_ptr<MessagesData>& data, const QString& conversationId) {
    const int index = conversationIndex(*data, conversationId);
    if (index < 0) return;
    const QJsonObject conversation = data->conversations[index].toObject();
    const QJsonObject other = conversation.value("other_user").toObject();
    if (other.isEmpty() || data->replyAfterMs <= 0) return;
    data->typing.insert(conversationId);
    QTimer::singleShot(data->replyAfterMs, [data, conversationId, other] {
        data->typing.remove(conversationId);
        const int at = conversationIndex(*data, conversationId);
        if (at < 0) return;
        QJsonObject reply{{"id", QStringLiteral("m-%1").arg(++data->nextId)},
                          {"conversation_id", conversationId},
                          {"sender_user_id", other.value("id")},
                          {"sender_user", other},
                          {"is_mine", false},
                          {"is_read", false},
                          {"type", "text"},
                          {"content", data->replyText},
                          {"created_at", messagesStamp(0)}};
        QJsonArray thread = data->threads.value(conversationId);
        thread.append(reply);
        data->threads.insert(conversationId, thread);
        QJsonObject updated = data->conversations[at].toObject();
        updated.insert("unread_count", updated.value("unread_count").toInt() + 1);
        data->conversations[at] = updated;
    });
}

qint64 totalUnread(const MessagesData& data, std::optional<QString> type) {
    qint64 total = 0;
    for (const QJsonValue& value : data.conversations) {
        const QJsonObject conversation = value.toObject();
        if (conversation.value("archived").toBool()) continue;
        const QString kind = conversation.value("type").toString();
        if (type == QStringLiteral("internal") && kind == "external") continue;
        if (type == QStringLiteral("external") && kind != "external") continue;
        total += conversation.value("unread_count").toInt() + conversation.value("client_unread").toInt() +
                 conversation.value("team_unread").toInt();
    }
    return total;
}

}  // namespace

void addMessagesArea(DemoRoutes& routes) {
    const QJsonObject seed = routes.document(QStringLiteral("messages"));
    auto data = std::make_shared<MessagesData>();
    data->conversations = seed.value("conversations").toArray();
    const QJsonObject threads = seed.value("messages").toObject();
    for (auto it = threads.begin(); it != threads.end(); ++it)
        data->threads.insert(it.key(), datedMessages(it.value().toArray(), it.key()));
    const QJsonObject projects = seed.value("project_messages").toObject();
    for (auto it = projects.begin(); it != projects.end(); ++it) {
        const int index = projectConversationIndex(*data, it.key());
        const QString conversationId =
            index >= 0 ? data->conversations[index].toObject().value("id").toString() : QString();
        data->projectThreads.insert(it.key(), datedMessages(it.value().toArray(), conversationId));
    }
    for (const QJsonValue& value :
         routes.document(QStringLiteral("company_settings")).value("team").toArray()) {
        const QJsonObject member = value.toObject().value("user").toObject();
        data->teamNames.insert(member.value("id").toVariant().toString(), member.value("name").toString());
    }
    data->failSends = qEnvironmentVariableIntValue("HM_DEMO_FAIL_SENDS");
    data->replyAfterMs = seed.value("reply_after_ms").toInt(4000);
    data->replyText = seed.value("reply_text").toString();

    routes.get("/conversations", [data](const auto& request, const auto&) {
        const QString type = request.queryValue("type");
        const bool archived = request.queryValue("archived") == "1";
        const bool clientChannel = request.queryValue("project_message_channel") == "client";
        QJsonArray list;
        for (const QJsonValue& value : data->conversations) {
            const QJsonObject conversation = value.toObject();
            if (conversation.value("archived").toBool() != archived) continue;
            const QString kind = conversation.value("type").toString();
            if (type == "internal" && kind == "external") continue;
            if (type == "external" && kind != "external") continue;
            if (clientChannel && kind != "project") continue;
            std::optional<bool> channel;
            if (clientChannel) channel = false;
            list.append(listedConversation(*data, conversation, channel));
        }
        return dataAnswer(list);
    });
    // A team conversation with one colleague: the existing one when there is one, with the first message.
    routes.post("/conversations", [data](const auto& request, const QJsonObject& user) {
        const QJsonObject body = request.jsonObject();
        const QString other = body.value("user_id").toVariant().toString();
        int index = -1;
        for (int i = 0; i < data->conversations.size(); ++i) {
            const QJsonObject conversation = data->conversations[i].toObject();
            if (conversation.value("other_user").toObject().value("id").toVariant().toString() == other)
                index = i;
        }
        if (index < 0) {
            const QString id = QString::number(100 + data->conversations.size());
            data->conversations.append(QJsonObject{
                {"id", id},
                {"type", "internal"},
                {"source", "internal"},
                {"other_user", QJsonObject{{"id", other}, {"name", data->teamNames.value(other)}}},
                {"unread_count", 0},
                {"minutes_ago", 0}});
            index = int(data->conversations.size()) - 1;
        }
        QJsonObject conversation = data->conversations[index].toObject();
        conversation.insert("archived", false);
        data->conversations[index] = conversation;
        const QString id = conversation.value("id").toString();
        QJsonObject message = sentMessage(*data, request, user, id);
        message.insert("content", body.value("message").toString());
        message.insert("is_internal", false);
        QJsonArray thread = data->threads.value(id);
        thread.append(message);
        data->threads.insert(id, thread);
        return dataAnswer(
            QJsonObject{{"conversation", listedConversation(*data, conversation, std::nullopt)}}, 201);
    });
    routes.get("/conversations/:id/messages", [data](const auto& request, const auto&) {
        const QString id = request.params.value("id");
        if (conversationIndex(*data, id) < 0) return test::Answer::error(404, QStringLiteral("Not found"));
        if (const QString project = conversationProject(*data, id); !project.isEmpty())
            return dataAnswer(channelOf(data->projectThreads.value(project), false));
        return dataAnswer(data->threads.value(id));
    });
    routes.post("/conversations/:id/messages", [data](const auto& request, const QJsonObject& user) {
        const QString id = request.params.value("id");
        if (conversationIndex(*data, id) < 0) return test::Answer::error(404, QStringLiteral("Not found"));
        if (data->failSends > 0) {
            --data->failSends;
            return test::Answer::error(503, QStringLiteral("The message could not be delivered"));
        }
        QJsonObject message = sentMessage(*data, request, user, id);
        message.insert("is_internal", false);
        if (const QString project = conversationProject(*data, id); !project.isEmpty()) {
            QJsonArray thread = data->projectThreads.value(project);
            thread.append(message);
            data->projectThreads.insert(project, thread);
            return dataAnswer(message, 201);
        }
        QJsonArray thread = data->threads.value(id);
        thread.append(message);
        data->threads.insert(id, thread);
        scheduleReply(data, id);
        return dataAnswer(message, 201);
    });
    routes.post("/conversations/:id/mark-read", [data](const auto& request, const auto&) {
        const int index = conversationIndex(*data, request.params.value("id"));
        if (index < 0) return test::Answer::error(404, QStringLiteral("Not found"));
        QJsonObject conversation = data->conversations[index].toObject();
        conversation.insert("unread_count", 0);
        if (conversation.value("type").toString() == "project") conversation.insert("client_unread", 0);
        data->conversations[index] = conversation;
        return dataAnswer(QJsonObject{{"success", true}});
    });
    for (const char* action : {"archive", "unarchive"}) {
        const bool archive = QByteArray(action) == "archive";
        routes.post(QStringLiteral("/conversations/:id/") + QLatin1String(action),
                    [data, archive](const auto& request, const auto&) {
                        const int index = conversationIndex(*data, request.params.value("id"));
                        if (index < 0) return test::Answer::error(404, QStringLiteral("Not found"));
                        QJsonObject conversation = data->conversations[index].toObject();
                        conversation.insert("archived", archive);
                        if (archive)
                            conversation.insert("archived_at", messagesStamp(0));
                        else
                            conversation.remove("archived_at");
                        data->conversations[index] = conversation;
                        return dataAnswer(QJsonObject{
                            {"conversation", listedConversation(*data, conversation, std::nullopt)}});
                    });
    }
    routes.get("/conversations/:id/typing", [data](const auto& request, const auto&) {
        const QString id = request.params.value("id");
        const int index = conversationIndex(*data, id);
        const bool typing = data->typing.contains(id);
        const QJsonObject other =
            index >= 0 ? data->conversations[index].toObject().value("other_user").toObject() : QJsonObject();
        return dataAnswer(
            QJsonObject{{"is_typing", typing}, {"user_name", typing ? other.value("name") : QJsonValue()}});
    });
    routes.post("/conversations/:id/typing", [](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"success", true}});
    });

    routes.get("/messages/unread-count", [data](const auto& request, const auto&) {
        const QString type = request.queryValue("type");
        return dataAnswer(QJsonObject{
            {"count", totalUnread(*data, type.isEmpty() ? std::nullopt : std::optional<QString>(type))}});
    });

    routes.get("/projects/:id/messages", [data](const auto& request, const auto&) {
        const QString internal = request.queryValue("is_internal");
        std::optional<bool> channel;
        if (!internal.isEmpty()) channel = internal == "1" || internal == "true";
        return dataAnswer(channelOf(data->projectThreads.value(request.params.value("id")), channel));
    });
    routes.post("/projects/:id/messages", [data](const auto& request, const QJsonObject& user) {
        const QString project = request.params.value("id");
        if (data->failSends > 0) {
            --data->failSends;
            return test::Answer::error(503, QStringLiteral("The message could not be delivered"));
        }
        const int index = projectConversationIndex(*data, project);
        const QString conversationId =
            index >= 0 ? data->conversations[index].toObject().value("id").toString() : QString();
        const QJsonObject message = sentMessage(*data, request, user, conversationId);
        QJsonArray thread = data->projectThreads.value(project);
        thread.append(message);
        data->projectThreads.insert(project, thread);
        return dataAnswer(message, 201);
    });
    routes.get("/projects/:id/messages/unread-count", [data](const auto& request, const auto&) {
        const int index = projectConversationIndex(*data, request.params.value("id"));
        const QJsonObject conversation = index >= 0 ? data->conversations[index].toObject() : QJsonObject();
        const int team = conversation.value("team_unread").toInt();
        const int client = conversation.value("client_unread").toInt();
        return dataAnswer(
            QJsonObject{{"count", team + client}, {"team_count", team}, {"client_count", client}});
    });
    routes.post("/projects/:id/messages/mark-read", [data](const auto& request, const auto&) {
        const int index = projectConversationIndex(*data, request.params.value("id"));
        if (index >= 0) {
            QJsonObject conversation = data->conversations[index].toObject();
            const bool internal = request.jsonObject().value("is_internal").toBool(true);
            conversation.insert(internal ? "team_unread" : "client_unread", 0);
            data->conversations[index] = conversation;
        }
        return dataAnswer(QJsonObject{{"success", true}});
    });
    routes.get("/projects/:id/typing", [](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"is_typing", false}, {"typing_users", QJsonArray()}});
    });
    routes.post("/projects/:id/typing", [](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"success", true}});
    });
    // The website chat's block list, empty at start; bans and unbans last for the session.
    routes.get("/widget-blocks", [data](const auto&, const auto&) { return dataAnswer(data->widgetBlocks); });
    routes.post("/widget-blocks", [data](const auto& request, const auto&) {
        const QJsonObject body = request.jsonObject();
        QJsonObject block{{"id", QString::number(data->nextBlockId++)},
                          {"email", body.value("email").toString().toLower()},
                          {"created_at", messagesStamp(0)}};
        if (body.contains("reason")) block.insert("reason", body.value("reason"));
        data->widgetBlocks.append(block);
        return dataAnswer(block, 201);
    });
    routes.on("DELETE", "/widget-blocks/:id", [data](const auto& request, const auto&) {
        const QString id = request.params.value("id");
        for (int i = 0; i < data->widgetBlocks.size(); ++i) {
            if (data->widgetBlocks[i].toObject().value("id").toString() != id) continue;
            data->widgetBlocks.removeAt(i);
            return dataAnswer(QJsonObject{{"success", true}});
        }
        return test::Answer::error(404, QStringLiteral("Not found"));
    });
}

}  // namespace hm::demo
