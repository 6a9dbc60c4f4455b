#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/errors/app_exception.h"
#include "data/datasources/datasource_test_support.h"
#include "data/datasources/message_datasource.h"
#include "data/json/json_read_error.h"
#include "support/fake_backend_multipart.h"

namespace hm::test {
namespace {

const QByteArray kConversation = R"({"data": {"conversation": {"id": "c1", "type": "group"}}})";

TEST(MessageDataSourceTest, Requests) {
    ClientFixture f;
    const auto source = std::make_shared<MessageDataSource>(f.api);
    const std::vector<qint64> noMentions;
    const std::vector<qint64> mentions{3, 4};
    const QStringList groupIds{"42", "u-7"};
    // clang-format off
    const std::vector<CallCase> rows = {
        {"conversations, no filter", ignoring<QList<Conversation>>([=] { return source->getConversations(); }),
         "GET", "/api/v1/conversations", "", ""},
        {"conversations, project type", ignoring<QList<Conversation>>([=] { return source->getConversations(ConversationType::project); }),
         "GET", "/api/v1/conversations", "", ""},
        {"conversations, archived internal", ignoring<QList<Conversation>>([=] { return source->getConversations(ConversationType::internal, true, QStringLiteral("client")); }),
         "GET", "/api/v1/conversations", "type=internal&archived=1&project_message_channel=client", ""},
        {"unread", ignoring<qint64>([=] { return source->getUnreadCount(ConversationType::external); }),
         "GET", "/api/v1/messages/unread-count", "type=external", ""},
        {"project unread", ignoring<ProjectUnreadCounts>([=] { return source->getProjectUnreadCount("p/1"); }),
         "GET", "/api/v1/projects/p%2F1/messages/unread-count", "", ""},
        {"mark read", ignoring<void>([=] { return source->markConversationAsRead("c1"); }),
         "POST", "/api/v1/conversations/c1/mark-read", "", ""},
        {"mark project read", ignoring<void>([=] { return source->markProjectAsRead("p1", false); }),
         "POST", "/api/v1/projects/p1/messages/mark-read", "", R"({"is_internal": false})"},
        {"messages", ignoring<QList<Message>>([=] { return source->getMessages("c1"); }),
         "GET", "/api/v1/conversations/c1/messages", "", ""},
        {"team channel", ignoring<QList<Message>>([=] { return source->getProjectMessages("p1", true); }),
         "GET", "/api/v1/projects/p1/messages", "is_internal=1", ""},
        {"send, empty mentions", ignoring<Message>([=] { return source->sendMessage("c1", "Hi", std::nullopt, noMentions); }),
         "POST", "/api/v1/conversations/c1/messages", "", R"({"content": "Hi"})"},
        {"send, reply and mentions", ignoring<Message>([=] { return source->sendMessage("c1", "Hi", QStringLiteral("m0"), mentions); }),
         "POST", "/api/v1/conversations/c1/messages", "", R"({"content": "Hi", "replied_to_id": "m0", "mentioned_user_ids": [3, 4]})"},
        {"send to project", ignoring<Message>([=] { return source->sendProjectMessage("p1", "Hi", true, mentions, QStringLiteral("m0")); }),
         "POST", "/api/v1/projects/p1/messages", "", R"({"content": "Hi", "mentioned_user_ids": [3, 4], "is_internal": true, "replied_to_id": "m0"})"},
        {"start", ignoring<Conversation>([=] { return source->startConversation("Hello", QStringLiteral("u1"), ConversationType::internal); }),
         "POST", "/api/v1/conversations", "", R"({"user_id": "u1", "message": "Hello", "type": "internal"})"},
        {"start group", ignoring<Conversation>([=] { return source->startGroupConversation("Hello", QStringLiteral("Crew"), groupIds); }),
         "POST", "/api/v1/conversations/group", "", R"({"user_ids": [42, "u-7"], "message": "Hello", "name": "Crew"})"},
        {"add participant", ignoring<Conversation>([=] { return source->addGroupParticipant("c1", "42"); }),
         "POST", "/api/v1/conversations/c1/participants", "", R"({"user_id": 42})"},
        {"add participant by text", ignoring<Conversation>([=] { return source->addGroupParticipant("c1", "abc"); }),
         "POST", "/api/v1/conversations/c1/participants", "", R"({"user_id": "abc"})"},
        {"remove participant", ignoring<Conversation>([=] { return source->removeGroupParticipant("c1", "42"); }),
         "DELETE", "/api/v1/conversations/c1/participants/42", "", ""},
        {"archive", ignoring<Conversation>([=] { return source->archiveConversation("c1"); }),
         "POST", "/api/v1/conversations/c1/archive", "", ""},
        {"unarchive", ignoring<Conversation>([=] { return source->unarchiveConversation("c1"); }),
         "POST", "/api/v1/conversations/c1/unarchive", "", ""},
        {"typing", ignoring<void>([=] { return source->sendTypingStatus("c1"); }),
         "POST", "/api/v1/conversations/c1/typing", "", ""},
        {"project typing", ignoring<void>([=] { return source->sendProjectTypingStatus("p1"); }),
         "POST", "/api/v1/projects/p1/typing", "", ""},
        {"who types", ignoring<TypingState>([=] { return source->getTypingStatus("c1"); }),
         "GET", "/api/v1/conversations/c1/typing", "", ""},
        {"who types in project", ignoring<TypingState>([=] { return source->getProjectTypingStatus("p1"); }),
         "GET", "/api/v1/projects/p1/typing", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, kConversation);
}

TEST(MessageDataSourceTest, MediaFormsCarryOnlyGivenFields) {
    ClientFixture f;
    MessageDataSource source(f.api);
    QTemporaryDir dir;
    const QString photo = dir.filePath("site.PNG");
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png-bytes");
    file.close();
    f.backend.setCatchAll([](const RecordedRequest&) {
        return Answer::rawJson(R"({"data": {"id": "m1", "conversation_id": "c1", "content": ""}})");
    });

    ASSERT_TRUE(runTask(source.sendMediaMessage("c1", photo, "image", QString())).value);
    QList<MultipartPart> parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, "type");
    EXPECT_EQ(parts[0].data, "image");
    EXPECT_EQ(parts[1].name, "media");
    EXPECT_EQ(parts[1].filename, "site.PNG");
    EXPECT_EQ(parts[1].data, "png-bytes");

    ASSERT_TRUE(
        runTask(source.sendProjectMediaMessage(photo, "p1", "audio", QStringLiteral("note"), 12, false))
            .value);
    parts = parseMultipart(f.backend.lastRequest());
    QStringList fields;
    for (const MultipartPart& part : parts)
        fields << part.name + '=' + (part.filename.isEmpty() ? part.data : part.filename);
    EXPECT_EQ(fields.join(u','), "type=audio,content=note,duration=12,is_internal=0,media=site.PNG");
    EXPECT_EQ(f.backend.lastRequest().path, "/api/v1/projects/p1/messages");

    f.backend.setCatchAll([](const RecordedRequest&) { return Answer::rawJson(kConversation); });
    ASSERT_TRUE(runTask(source.updateGroupConversation("c1", QStringLiteral("Crew"), photo)).value);
    parts = parseMultipart(f.backend.lastRequest());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1].name, "avatar");
    EXPECT_EQ(parts[1].contentType, "image/png");
    EXPECT_EQ(f.backend.lastRequest().path, "/api/v1/conversations/c1/group");
}

TEST(MessageDataSourceTest, AvatarContentTypeFollowsTheExtension) {
    const std::vector<std::pair<QString, QByteArray>> cases = {
        {"a.PNG", "image/png"}, {"a.png", "image/png"}, {"a.jpeg", "image/jpeg"}, {"avatar", "image/jpeg"}};
    for (const auto& [name, type] : cases)
        EXPECT_EQ(MessageDataSource::avatarContentType(name), type) << name.toStdString();
}

TEST(MessageDataSourceTest, ConversationsNameBothCompanies) {
    struct Case {
        const char* name;
        const char* object;
        const char* companyId;
        const char* otherCompanyId;
    };
    const std::vector<Case> cases = {
        {"other is a",
         R"({"company_a": {"id": "A"}, "company_b": {"id": "B"}, "other_company": {"id": "A"}})", "B", "A"},
        {"no other", R"({"company_a": {"id": "A"}, "company_b": {"id": "B"}})", "A", "B"},
        {"only b", R"({"company_b": {"id": "B"}})", "B", "B"},
        {"nothing", R"({})", "", ""},
        {"own ids win", R"({"company_id": "X", "other_company_id": "Y", "company_a": {"id": "A"}})", "X",
         "Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json out = MessageDataSource::normalizeConversation(Json::parse(c.object));
        EXPECT_EQ(out["company_id"], c.companyId);
        EXPECT_EQ(out["other_company_id"], c.otherCompanyId);
    }

    const Json out = MessageDataSource::normalizeConversation(Json::parse(
        R"({"piece": {"id": "pc1", "primary_image": "i.jpg"}, "last_message": {"id": "old"},
            "latest_message": {"id": "new", "sender_company_id": "co9"}})"));
    EXPECT_EQ(out["piece_id"], "pc1");
    EXPECT_EQ(out["piece"]["imageUrl"], "i.jpg");
    EXPECT_EQ(out["last_message"]["id"], "new");
    EXPECT_EQ(out["last_message"]["sender_id"], "co9");
    EXPECT_TRUE(MessageDataSource::normalizeMessage(
                    Json::parse(R"({"sender_id": null, "sender_company_id": "c"})"))["sender_id"]
                    .is_null());
}

TEST(MessageDataSourceTest, AnswersAreUnwrapped) {
    ClientFixture f;
    MessageDataSource source(f.api);
    const std::string message =
        R"({"id": "m1", "conversation_id": "c1", "content": "Hi", "sender_company_id": "co2"})";
    for (const std::string& shape :
         {R"({"data": {"data": )" + message + "}}", R"({"data": )" + message + "}", message}) {
        SCOPED_TRACE(shape);
        f.backend.on("POST", "/api/v1/conversations/c1/messages",
                     Answer::rawJson(QByteArray::fromStdString(shape)));
        const auto sent = runTask(source.sendMessage("c1", "Hi"));
        ASSERT_TRUE(sent.value) << sent.failureText();
        EXPECT_EQ(sent.value->id, "m1");
        EXPECT_EQ(sent.value->senderId, QStringLiteral("co2"));
    }

    f.backend.on("GET", "/api/v1/projects/p1/messages/unread-count",
                 Answer::rawJson(R"({"data": {"count": 3}})"));
    EXPECT_EQ(runTask(source.getProjectUnreadCount("p1")).value, (ProjectUnreadCounts{0, 0, 3}));

    // One bad element fails the whole list; a missing conversation object fails the call.
    f.backend.on("GET", "/api/v1/conversations",
                 Answer::rawJson(R"({"data": [{"id": "c1"}, {"type": "group"}]})"));
    EXPECT_TRUE(runTask(source.getConversations()).failedWith<JsonReadError>());
    f.backend.on("POST", "/api/v1/conversations/c1/archive", Answer::rawJson(R"({"data": {}})"));
    EXPECT_TRUE(runTask(source.archiveConversation("c1")).failedWith<JsonReadError>());
    f.backend.on("GET", "/api/v1/conversations/c1/messages", Answer::error(500, "down"));
    EXPECT_TRUE(runTask(source.getMessages("c1")).failedWith<AppException>());
}

TEST(MessageDataSourceTest, TypingNeverFailsOnTransport) {
    ClientFixture f;
    MessageDataSource source(f.api);
    f.backend.on("GET", "/api/v1/projects/p1/typing",
                 Answer::rawJson(R"({"data": {"is_typing": false, "typing_users": [{"name": "Ana"}]}})"));
    EXPECT_EQ(runTask(source.getProjectTypingStatus("p1")).value, (TypingState{true, QStringLiteral("Ana")}));
    f.backend.on("GET", "/api/v1/conversations/c1/typing",
                 Answer::rawJson(R"({"is_typing": true, "user_name": "Bo"})"));
    EXPECT_EQ(runTask(source.getTypingStatus("c1")).value, (TypingState{true, QStringLiteral("Bo")}));

    f.backend.on("GET", "/api/v1/projects/p1/typing", Answer::error(503, "down"));
    f.backend.on("POST", "/api/v1/conversations/c1/typing", Answer::error(500, "down"));
    EXPECT_EQ(runTask(source.getProjectTypingStatus("p1")).value, TypingState{});
    EXPECT_FALSE(taskFailure(source.sendTypingStatus("c1")));
}

}  // namespace
}  // namespace hm::test
