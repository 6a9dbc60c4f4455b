#include <gtest/gtest.h>

#include "data/models/conversation.h"
#include "data/models/pending_attachment.h"
#include "record_test_helpers.h"

namespace hm {
namespace {

using test::parse;
using test::readError;

TEST(Conversation, ReadingRules) {
    const Conversation c = Conversation::fromJson(parse(R"({"id": "c1", "unread_count": 2.0,
        "participants": [{"id": 7, "name": "Ana"}], "created_by": 42})"));
    EXPECT_EQ(c.type, ConversationType::external);
    EXPECT_EQ(c.unreadCount, 2);
    EXPECT_EQ(c.participants.at(0).id, QStringLiteral("7"));
    EXPECT_EQ(c.createdBy, QStringLiteral("42"));
    EXPECT_EQ(c.toJson()["created_by"], "42");
    EXPECT_EQ(Conversation::fromJson(parse(R"({"id": "c"})")).unreadCount, 0);

    EXPECT_EQ(readError<Conversation>(R"({"id": "c", "type": "channel"})"),
              "type: `channel` is not one of the supported values: internal, external, project, group");
    EXPECT_EQ(readError<Conversation>(R"({"id": 5})"), "id: expected text, found an integer");
    EXPECT_EQ(readError<Conversation>(R"({"id": "c", "source": "email"})"),
              "source: `email` is not one of the supported values: widget_chat, portal, app, internal");
    EXPECT_EQ(readError<Conversation>(R"({"id": "c", "visitor_metadata": "x"})"),
              "visitor_metadata: expected an object, found text");
    EXPECT_EQ(readError<Conversation>(R"({"id": "c", "participants": [{"name": "Ana"}]})"),
              "participants[0].id: a value is required");
    EXPECT_EQ(readError<Conversation>(R"({"id": "c", "last_message": {"id": "m", "conversation_id": "c"}})"),
              "last_message.content: a value is required");
}

TEST(Message, ReadingWritingAndLocalState) {
    const Message m = Message::fromJson(parse(R"({"id": "m", "conversation_id": "c", "content": "",
        "sender_user_id": 42, "replied_to": {"id": "r", "content": "hi"}, "type": "audio", "media_duration": 12.7})"));
    EXPECT_EQ(m.senderUserId, QStringLiteral("42"));
    EXPECT_EQ(m.repliedTo->type, QStringLiteral("text"));
    EXPECT_EQ(m.mediaDuration, 12);
    EXPECT_TRUE(m.seenBy.empty());
    EXPECT_FALSE(m.mentionedUserIds);
    EXPECT_EQ(m.sendStatus, MessageSendStatus::sent);
    const Json j = m.toJson();
    EXPECT_EQ(j["sender_user_id"], "42");
    EXPECT_TRUE(j["mentioned_user_ids"].is_null());
    EXPECT_FALSE(j.contains("send_status") || j.contains("sendStatus") || j.contains("local_media_path"));
    EXPECT_EQ(test::roundTrip(m), m);

    Message sending = m;
    sending.sendStatus = MessageSendStatus::sending;
    EXPECT_NE(sending, m);

    EXPECT_EQ(Message::fromJson(
                  parse(R"({"id": "m", "conversation_id": "c", "content": "x", "mentioned_user_ids": []})"))
                  .mentionedUserIds,
              std::vector<qint64>{});
    EXPECT_EQ(RepliedMessage::fromJson(parse(R"({"id": "r", "content": "x", "type": "sticker"})")).type,
              QStringLiteral("sticker"));
    EXPECT_FALSE(
        Message::fromJson(parse(R"({"id": "m", "conversation_id": "c", "content": "x"})")).senderUserId);
    EXPECT_EQ(readError<Message>(R"({"id": "m", "conversation_id": "c", "content": "x", "is_read": "yes"})"),
              "is_read: expected a boolean, found text");
}

TEST(Conversation, OtherParticipantName) {
    struct Case {
        const char* json;
        const char* name;
    };
    const Case cases[] = {
        {R"({"id": "c", "type": "group", "name": "", "other_user": {"id": 1, "name": "Ana"}})", ""},
        {R"({"id": "c", "type": "group", "other_user": {"id": 1, "name": "Ana"}})", "Ana"},
        {R"({"id": "c", "type": "internal", "name": "Crew", "other_user": {"id": 1, "name": "Ana"}})", "Ana"},
        {R"({"id": "c", "other_user": {"id": 1, "name": ""}, "project": {"id": "p", "title": "T",
            "client": {"id": "k", "name": "Bob"}}})",
         ""},
        {R"({"id": "c", "other_company": {"id": "o", "name": "Stone Co"}})", "Stone Co"},
        {R"({"id": "c", "type": "project", "project": {"id": "p", "title": "T",
            "client": {"id": "k", "display_name": "  ", "name": "Bob"}}})",
         "Unknown"},
        {R"({"id": "c", "project": {"id": "p", "title": "T", "client": {"id": "k", "name": "Bob"}}})", "Bob"},
        {R"({"id": "c", "visitor_metadata": {"visitor_name": " Carla "}})", " Carla "},
        {R"({"id": "c", "visitor_metadata": {"visitor_name": 5}})", "Unknown"},
        {R"({"id": "c"})", "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conversation::fromJson(parse(c.json)).otherParticipantName(), QString::fromUtf8(c.name))
            << c.json;
}

TEST(Conversation, VisitorContact) {
    const Conversation c = Conversation::fromJson(parse(R"({"id": "c", "project": {"id": "p", "title": "T",
        "client": {"id": "k", "phone": " ", "email": "k@x.io"}}, "visitor_metadata": {"visitor_phone": "555",
        "visitor_email": "v@x.io"}})"));
    EXPECT_EQ(c.visitorPhone(), QStringLiteral("555"));
    EXPECT_EQ(c.visitorEmail(), QStringLiteral("k@x.io"));
    const Conversation blank =
        Conversation::fromJson(parse(R"({"id": "c", "project": {"id": "p", "title": "T",
        "client": {"id": "k", "phone": ""}}, "visitor_metadata": {"visitor_phone": "  "}})"));
    EXPECT_FALSE(blank.visitorPhone());
    EXPECT_FALSE(blank.visitorEmail());
}

TEST(PendingAttachment, IsImageByExtension) {
    struct Case {
        const char* name;
        bool image;
    };
    for (const Case& c : {Case{"Photo.JPG", true}, Case{"scan.heic", true}, Case{"png", true},
                          Case{"notes.pdf", false}, Case{"archive.tar.gz", false}, Case{"picture.", false}}) {
        EXPECT_EQ((PendingAttachment{c.name, {}}.isImage()), c.image) << c.name;
    }
}

}  // namespace
}  // namespace hm
