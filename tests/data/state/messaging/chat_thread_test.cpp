#include "messaging_fixture.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include "core/async/poller.h"
#include "data/state/messaging/chat_messages_state.h"
#include "data/state/messaging/chat_thread_rules.h"
#include "data/state/messaging/client_chat_messages_state.h"
#include "data/state/messaging/project_chat_messages_state.h"
#include "support/fake_backend_multipart.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::Answer;
using test::messageJson;
using test::messageList;

Message threadMessage(const QString& id, bool isRead = false) {
    Message message;
    message.id = id;
    message.isRead = isRead;
    return message;
}

QList<Message> threadOf(std::initializer_list<const char*> ids) {
    QList<Message> list;
    for (const char* id : ids) list << threadMessage(QString::fromLatin1(id));
    return list;
}

QStringList idsOf(const QList<Message>& messages) {
    QStringList ids;
    for (const Message& message : messages) ids << message.id;
    return ids;
}

TEST(ChatThreadRules, ChangeTestRepaintsOnlyOnVisibleChanges) {
    struct Case {
        const char* what;
        QList<Message> shown;
        QList<Message> polled;
        bool changed;
    };
    QList<Message> readLast = threadOf({"1", "2"});
    readLast[1].isRead = true;
    QList<Message> editedEarlier = threadOf({"1", "2"});
    editedEarlier[0].content = QStringLiteral("edited on the server");
    const Case cases[] = {
        {"both empty", {}, {}, false},
        {"one more message", threadOf({"1"}), threadOf({"1", "2"}), true},
        {"same ids", threadOf({"1", "2"}), threadOf({"1", "2"}), false},
        {"an earlier edit alone", threadOf({"1", "2"}), editedEarlier, false},
        {"last one read", threadOf({"1", "2"}), readLast, true},
        {"last id differs", threadOf({"1", "2"}), threadOf({"1", "3"}), true},
        {"stored count differs", threadOf({"1", "temp_5"}), threadOf({"1", "2"}), true},
        {"only pending on both sides", threadOf({"temp_1"}), threadOf({"temp_2"}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(chat::threadChanged(c.shown, c.polled), c.changed) << c.what;
}

TEST(ChatThreadRules, PendingMessagesFollowTheServerListAndAreNeverDoubled) {
    const QList<Message> shown = threadOf({"1", "temp_10", "temp_11"});
    EXPECT_EQ(idsOf(chat::mergeWithPending(shown, threadOf({}))), QStringList({"temp_10", "temp_11"}));
    EXPECT_EQ(idsOf(chat::mergeWithPending(shown, threadOf({"1", "2"}))),
              QStringList({"1", "2", "temp_10", "temp_11"}));
    EXPECT_EQ(idsOf(chat::mergeWithPending(threadOf({"1"}), threadOf({"2"}))), QStringList({"2"}));

    // The confirmation takes the pending message's place...
    EXPECT_EQ(
        idsOf(chat::confirmPending(threadOf({"1", "temp_10", "temp_11"}), "temp_10", threadMessage("2"))),
        QStringList({"1", "2", "temp_11"}));
    // ...unless a poll already listed the stored message.
    EXPECT_EQ(idsOf(chat::confirmPending(threadOf({"1", "2", "temp_10"}), "temp_10", threadMessage("2"))),
              QStringList({"1", "2"}));
}

TEST(ChatThreadRules, TemporaryIdsDifferWithinOneMillisecond) {
    const QString first = chat::newTemporaryMessageId(1'700'000'000'000);
    const QString second = chat::newTemporaryMessageId(1'700'000'000'000);
    const QString later = chat::newTemporaryMessageId(1'700'000'000'001);
    EXPECT_EQ(first, "temp_1700000000000");
    EXPECT_NE(first, second);
    EXPECT_TRUE(second.startsWith("temp_1700000000000"));
    EXPECT_EQ(later, "temp_1700000000001");
}

class ChatThreadTest : public test::MessagingFixture {
protected:
    template <class F>
    ChatThreadState loaded(const F& provider) {
        keep(provider);
        EXPECT_TRUE(QTest::qWaitFor([&] { return container->read(provider).isLoaded; }, 5000));
        return container->read(provider);
    }
    QString mediaFile(const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes");
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(ChatThreadTest, EveryCallOfTheThreeThreadsAsksTheRightChannel) {
    signIn();
    backend.on("GET", "/api/v1/conversations/c1/messages", Answer::rawJson(messageList({})));
    backend.on("GET", "/api/v1/projects/p1/messages", Answer::rawJson(messageList({})));
    backend.on("POST", "/api/v1/conversations/c1/messages", Answer::rawJson(messageJson("s1", "x", "7")));
    backend.on("POST", "/api/v1/projects/p1/messages", Answer::rawJson(messageJson("s2", "x", "7")));
    const QString image = mediaFile("photo.jpg");

    struct Case {
        const char* what;
        std::function<std::shared_ptr<ChatThreadNotifier>()> open;
        QString path;
        QString listQuery;  // "is_internal" of the list request; null: none
        std::optional<bool> jsonInternal;
        QString formInternal;  // null: no field
    };
    const Case cases[] = {
        {"conversation",
         [&] {
             loaded(chatMessagesProvider(QStringLiteral("c1")));
             return std::static_pointer_cast<ChatThreadNotifier>(
                 container->notifier(chatMessagesProvider("c1")));
         },
         "/api/v1/conversations/c1/messages", QString(), std::nullopt, QString()},
        {"team chat",
         [&] {
             loaded(projectChatMessagesProvider(QStringLiteral("p1")));
             return std::static_pointer_cast<ChatThreadNotifier>(
                 container->notifier(projectChatMessagesProvider("p1")));
         },
         "/api/v1/projects/p1/messages", "1", std::nullopt, QString()},
        {"client chat",
         [&] {
             loaded(clientChatMessagesProvider(QStringLiteral("p1")));
             return std::static_pointer_cast<ChatThreadNotifier>(
                 container->notifier(clientChatMessagesProvider("p1")));
         },
         "/api/v1/projects/p1/messages", "0", false, "0"},
    };
    for (const Case& c : cases) {
        backend.clearRequests();
        const auto thread = c.open();
        QCoro::waitFor(thread->sendMessage(QStringLiteral("Hello"), std::vector<qint64>{4, 5}, std::nullopt,
                                           QStringLiteral("m0")));
        QCoro::waitFor(thread->sendImageMessage(image));
        QCoro::waitFor(thread->sendAudioMessage(mediaFile("voice.m4a"), 12));

        const test::RecordedRequest list = backend.requestsTo("GET", c.path).value(0);
        EXPECT_EQ(list.queryValue("is_internal"), c.listQuery) << c.what;
        const QList<test::RecordedRequest> posts = backend.requestsTo("POST", c.path);
        ASSERT_EQ(posts.size(), 3) << c.what;
        const QJsonObject text = posts[0].jsonObject();
        EXPECT_EQ(text.value("content").toString(), "Hello") << c.what;
        EXPECT_EQ(text.value("replied_to_id").toString(), "m0") << c.what;
        EXPECT_EQ(text.value("mentioned_user_ids").toArray().size(), 2) << c.what;
        EXPECT_EQ(text.contains("is_internal"), c.jsonInternal.has_value()) << c.what;
        if (c.jsonInternal) {
            EXPECT_EQ(text.value("is_internal").toBool(true), *c.jsonInternal) << c.what;
        }

        for (int i = 1; i < 3; ++i) {
            QHash<QString, QString> fields;
            for (const test::MultipartPart& part : test::parseMultipart(posts[i]))
                fields.insert(part.name,
                              part.filename.isEmpty() ? QString::fromUtf8(part.data) : part.filename);
            EXPECT_EQ(fields.value("type"), i == 1 ? "image" : "audio") << c.what;
            EXPECT_TRUE(fields.contains("media")) << c.what;
            EXPECT_FALSE(fields.contains("content")) << c.what;
            EXPECT_EQ(fields.value("duration"), i == 1 ? QString() : QStringLiteral("12")) << c.what;
            EXPECT_EQ(fields.value("is_internal"), c.formInternal) << c.what;
        }
    }
}

TEST_F(ChatThreadTest, ASendShowsAtOnceAndTakesTheStoredCopysPlace) {
    signIn();
    backend.on("GET", "/api/v1/projects/p1/messages", Answer::rawJson(messageList({messageJson("1", "Hi")})));
    Answer stored = Answer::rawJson(messageJson("2", "Hello", "7"));
    stored.delayMs = 200;
    backend.on("POST", "/api/v1/projects/p1/messages", stored);
    const auto provider = clientChatMessagesProvider(QStringLiteral("p1"));
    loaded(provider);
    const auto thread = container->notifier(provider);

    auto send = thread->sendMessage(QStringLiteral("Hello"));
    const ChatThreadState sending = container->read(provider);
    ASSERT_EQ(sending.messages.size(), 2);
    const Message& temporary = sending.messages[1];
    EXPECT_TRUE(temporary.id.startsWith("temp_"));
    EXPECT_EQ(temporary.sendStatus, MessageSendStatus::sending);
    EXPECT_TRUE(temporary.conversationId.isEmpty());
    EXPECT_EQ(temporary.senderUserId, "7");
    EXPECT_TRUE(temporary.isMine);
    QCoro::waitFor(std::move(send));

    EXPECT_EQ(idsOf(container->read(provider).messages), QStringList({"1", "2"}));
    EXPECT_EQ(container->read(provider).messages[1].sendStatus, MessageSendStatus::sent);
}

TEST_F(ChatThreadTest, AFailedMessageIsRetriedOnceAndOnlyWhenFailed) {
    signIn();
    backend.on("GET", "/api/v1/conversations/c1/messages", Answer::rawJson(messageList({})));
    backend.on("POST", "/api/v1/conversations/c1/messages",
               QList<Answer>{Answer::error(500, "down"), Answer::rawJson(messageJson("9", "Hello", "7"))});
    const auto provider = chatMessagesProvider(QStringLiteral("c1"));
    loaded(provider);
    const auto thread = container->notifier(provider);

    RepliedMessage quoted;
    quoted.id = QStringLiteral("m0");
    QCoro::waitFor(
        thread->sendMessage(QStringLiteral("Hello"), std::vector<qint64>{4}, quoted, QStringLiteral("m0")));
    const Message failed = container->read(provider).messages.value(0);
    EXPECT_EQ(failed.sendStatus, MessageSendStatus::failed);
    EXPECT_EQ(failed.conversationId, "c1");

    // A double click: the second retry finds the message sending and leaves it alone.
    auto first = thread->retryMessage(failed.id);
    auto second = thread->retryMessage(failed.id);
    QCoro::waitFor(std::move(first));
    QCoro::waitFor(std::move(second));
    const QList<test::RecordedRequest> posts =
        backend.requestsTo("POST", "/api/v1/conversations/c1/messages");
    ASSERT_EQ(posts.size(), 2);
    // The retry sends the text alone.
    EXPECT_EQ(posts[1].jsonObject().keys(), QStringList({"content"}));
    EXPECT_EQ(idsOf(container->read(provider).messages), QStringList({"9"}));

    // Retrying a stored message does nothing; an unknown id is an error.
    QCoro::waitFor(thread->retryMessage(QStringLiteral("9")));
    EXPECT_EQ(count("POST", "/api/v1/conversations/c1/messages"), 2);
    const bool unknownFails = QCoro::waitFor([&]() -> QCoro::Task<bool> {
        try {
            co_await thread->retryMessage(QStringLiteral("nope"));
        } catch (const std::runtime_error& error) {
            co_return QString::fromUtf8(error.what()) == "Message not found";
        }
        co_return false;
    }());
    EXPECT_TRUE(unknownFails);
}

TEST_F(ChatThreadTest, PollsKeepPendingMessagesAndNeverHideOrDoubleAConfirmedOne) {
    test::FakeClock clock;
    signIn();
    QList<QByteArray> server = {messageJson("1", "Hi")};
    int pollDelay = 0;
    backend.on("GET", "/api/v1/conversations/c1/messages", [&](const test::RecordedRequest&) {
        Answer answer = Answer::rawJson(messageList(server));
        answer.delayMs = pollDelay;
        return answer;
    });
    backend.on("POST", "/api/v1/conversations/c1/messages",
               QList<Answer>{Answer::error(500, "down"), Answer::error(500, "down"),
                             Answer::rawJson(messageJson("2", "Third", "7")),
                             Answer::rawJson(messageJson("3", "Fourth", "7"))});
    const auto provider = chatMessagesProvider(QStringLiteral("c1"));
    loaded(provider);
    const auto thread = container->notifier(provider);
    QCoro::waitFor(thread->sendMessage(QStringLiteral("First")));
    QCoro::waitFor(thread->sendMessage(QStringLiteral("Second")));
    const QStringList failedIds = idsOf(container->read(provider).messages).mid(1);

    // Two failed messages stay at the end, in order, across polls that bring new server messages.
    server << messageJson("1b", "News");
    thread->poller()->pollNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return container->read(provider).messages.size() == 4; }, 3000));
    EXPECT_EQ(idsOf(container->read(provider).messages), QStringList({"1", "1b"}) + failedIds);

    // A poll asked before the backend stored "2" and answered after its confirmation is not applied.
    pollDelay = 300;
    thread->poller()->pollNow();
    QCoro::waitFor(thread->sendMessage(QStringLiteral("Third")));
    QTest::qWait(500);
    EXPECT_TRUE(idsOf(container->read(provider).messages).contains("2"));

    // A poll that already brought "3" before its confirmation: the message shows once.
    pollDelay = 0;
    server << messageJson("2", "Third", "7") << messageJson("3", "Fourth", "7");
    Answer slow = Answer::rawJson(messageJson("3", "Fourth", "7"));
    slow.delayMs = 300;
    backend.on("POST", "/api/v1/conversations/c1/messages", slow);
    auto fourth = thread->sendMessage(QStringLiteral("Fourth"));
    clock.advanceSecs(11);
    thread->poller()->pollNow();
    QCoro::waitFor(std::move(fourth));
    const QStringList ids = idsOf(container->read(provider).messages);
    EXPECT_EQ(ids.count("3"), 1) << ids.join(",").toStdString();
    EXPECT_EQ(ids.mid(ids.size() - 2), failedIds);
}

TEST_F(ChatThreadTest, PendingMessagesSurviveClosingTheChatUntilSignOut) {
    signIn();
    backend.on("GET", "/api/v1/conversations/c1/messages", Answer::rawJson(messageList({})));
    Answer refused = Answer::error(500, "down");
    refused.delayMs = 200;
    backend.on("POST", "/api/v1/conversations/c1/messages", refused);
    const auto provider = chatMessagesProvider(QStringLiteral("c1"));
    loaded(provider);
    auto send = container->notifier(provider)->sendMessage(QStringLiteral("Hello"));
    // The chat closes while the request is under way.
    subscriptions.clear();
    QTest::qWait(50);
    QCoro::waitFor(std::move(send));

    const ChatThreadState reopened = loaded(provider);
    ASSERT_EQ(reopened.messages.size(), 1);
    EXPECT_EQ(reopened.messages[0].content, "Hello");
    EXPECT_EQ(reopened.messages[0].sendStatus, MessageSendStatus::failed);

    backend.on("POST", "/api/v1/auth/logout", Answer::rawJson("{}"));
    QCoro::waitFor(container->notifier(authProvider)->logout());
    EXPECT_TRUE(PendingMessageStore::messages(QStringLiteral("7|conversation|c1")).isEmpty());
}

TEST_F(ChatThreadTest, AFailedFirstLoadSaysSoWithARetryInEveryThread) {
    signIn();
    backend.on("GET", "/api/v1/conversations/c1/messages",
               QList<Answer>{Answer::error(500, "Server down"),
                             Answer::rawJson(messageList({messageJson("1", "Hi")}))});
    backend.on("GET", "/api/v1/projects/p1/messages", Answer::error(500, "Server down"));
    for (const ChatThreadState& state : {loaded(chatMessagesProvider(QStringLiteral("c1"))),
                                         loaded(clientChatMessagesProvider(QStringLiteral("p1"))),
                                         loaded(projectChatMessagesProvider(QStringLiteral("p1")))}) {
        EXPECT_TRUE(state.isLoaded);
        EXPECT_TRUE(state.loadError.has_value());
        EXPECT_TRUE(state.messages.isEmpty());
    }
    QCoro::waitFor(container->notifier(chatMessagesProvider(QStringLiteral("c1")))->refresh());
    const ChatThreadState recovered = container->read(chatMessagesProvider(QStringLiteral("c1")));
    EXPECT_FALSE(recovered.loadError.has_value());
    EXPECT_EQ(idsOf(recovered.messages), QStringList({"1"}));
}

TEST_F(ChatThreadTest, SignedOutTheTeamChatSaysNotAuthenticatedAndSendsFail) {
    container = std::make_unique<state::ProviderContainer>();
    const auto provider = projectChatMessagesProvider(QStringLiteral("p1"));
    keep(provider);
    EXPECT_EQ(container->read(provider).loadError, "Not authenticated");
    EXPECT_FALSE(container->read(provider).isLoaded);
    const bool refused = QCoro::waitFor([&]() -> QCoro::Task<bool> {
        try {
            co_await container->notifier(provider)->sendMessage(QStringLiteral("Hi"));
        } catch (const std::exception& error) {
            co_return QString::fromUtf8(error.what()).contains("must be authenticated");
        }
        co_return false;
    }());
    EXPECT_TRUE(refused);
    EXPECT_TRUE(container->read(provider).messages.isEmpty());
}

}  // namespace
}  // namespace hm
