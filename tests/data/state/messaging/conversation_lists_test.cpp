#include "messaging_fixture.h"

#include <QCoro/QCoroTask>

#include "core/state/settled_value.h"
#include "data/json/json.h"
#include "data/state/messaging/conversation_list_notifier.h"
#include "data/state/messaging/conversation_list_rules.h"
#include "data/state/messaging/conversations_state.h"
#include "data/state/messaging/unread_count_state.h"

namespace hm {
namespace {

using test::Answer;

Conversation listed(const char* id, ConversationType type, qint64 unread = 0,
                    const char* projectId = nullptr) {
    Conversation conversation;
    conversation.id = QString::fromLatin1(id);
    conversation.type = type;
    conversation.unreadCount = unread;
    if (projectId) conversation.projectId = QString::fromLatin1(projectId);
    return conversation;
}

Message withTime(qint64 seconds, bool isInternal = false) {
    Message message;
    message.id = QStringLiteral("m%1").arg(seconds);
    message.isInternal = isInternal;
    message.createdAt = DateTime::fromMicrosecondsSinceEpoch(seconds * 1'000'000, true);
    return message;
}

QStringList idsOf(const QList<Conversation>& conversations) {
    QStringList ids;
    for (const Conversation& conversation : conversations) ids << conversation.id;
    return ids;
}

QList<qint64> unreadOf(const QList<Conversation>& conversations) {
    QList<qint64> counts;
    for (const Conversation& conversation : conversations) counts << conversation.unreadCount;
    return counts;
}

TEST(ConversationListRules, TheTeamTabKeepsTeamGroupsAndTeamChannelJobs) {
    Conversation teamJob = listed("job-team", ConversationType::project);
    teamJob.latestMessage = withTime(5, true);
    Conversation clientJob = listed("job-client", ConversationType::project);
    clientJob.latestMessage = withTime(5, false);
    clientJob.lastMessage = withTime(4, true);  // the latest message decides, not the last
    Conversation lastOnly = listed("job-last", ConversationType::project);
    lastOnly.lastMessage = withTime(4, true);
    const QList<Conversation> internal = {listed("direct", ConversationType::internal),
                                          listed("group", ConversationType::group),
                                          teamJob,
                                          clientJob,
                                          lastOnly,
                                          listed("job-silent", ConversationType::project),
                                          listed("other", ConversationType::external)};
    EXPECT_EQ(idsOf(chat::teamConversations(internal)),
              QStringList({"direct", "group", "job-team", "job-last"}));
}

TEST(ConversationListRules, LiveChatAndAllListsAreUniqueAndNewestFirst) {
    auto website = [](const char* id, std::optional<qint64> latest,
                      std::optional<qint64> last = std::nullopt) {
        Conversation conversation = listed(id, ConversationType::project);
        conversation.source = ConversationSource::widgetChat;
        if (latest) conversation.latestMessage = withTime(*latest);
        if (last) conversation.lastMessage = withTime(*last);
        return conversation;
    };
    Conversation updatedOnly = listed("updated", ConversationType::internal);
    updatedOnly.updatedAt = DateTime::fromMicrosecondsSinceEpoch(30'000'000, true);
    Conversation undated = listed("undated", ConversationType::external);

    const QList<Conversation> internal = {website("w-old", 10), website("w-both", 20), updatedOnly};
    const QList<Conversation> external = {website("w-both", 50), website("w-last", std::nullopt, 99),
                                          undated};
    const QList<Conversation> live = chat::liveChatConversations(internal, external);
    // The external copy replaced the internal one; a chat with only a "last_message" goes last.
    EXPECT_EQ(idsOf(live), QStringList({"w-both", "w-old", "w-last"}));
    EXPECT_EQ(idsOf(chat::withoutWebsiteChats(external)), QStringList({"undated"}));

    const QList<Conversation> all =
        chat::allConversations(internal, live, chat::withoutWebsiteChats(external));
    EXPECT_EQ(idsOf(all), QStringList({"w-last", "w-both", "updated", "w-old", "undated"}));
}

TEST(ConversationListRules, ZeroingTouchesOnlyWhatMatches) {
    const QList<Conversation> list = {
        listed("a", ConversationType::project, 3, "p1"), listed("b", ConversationType::project, 2, "p1"),
        listed("c", ConversationType::internal, 4), listed("d", ConversationType::internal, 0)};
    EXPECT_EQ(unreadOf(chat::zeroUnread(list)), QList<qint64>({0, 0, 0, 0}));
    EXPECT_EQ(unreadOf(chat::zeroUnreadWhere(list, QStringLiteral("c"), std::nullopt)),
              QList<qint64>({3, 2, 0, 0}));
    EXPECT_EQ(unreadOf(chat::zeroUnreadWhere(list, std::nullopt, QStringLiteral("p1"))),
              QList<qint64>({0, 0, 4, 0}));
    EXPECT_EQ(unreadOf(chat::zeroUnreadWhere(list, QStringLiteral("d"), std::nullopt)),
              QList<qint64>({3, 2, 4, 0}));
    EXPECT_EQ(unreadOf(chat::zeroUnreadWhere(list, std::nullopt, std::nullopt)), QList<qint64>({3, 2, 4, 0}));
}

using ConversationListsTest = test::MessagingFixture;

QByteArray conversationsAnswer(const QByteArray& items) {
    return R"({"data": [)" + items + "]}";
}

TEST_F(ConversationListsTest, ListsCountersAndLocalZeroing) {
    signIn();
    backend.on("GET", "/api/v1/conversations", [](const test::RecordedRequest& request) {
        if (request.queryValue("archived") == "1")
            return Answer::rawJson(
                conversationsAnswer(R"({"id": "old", "type": "internal", "unread_count": 0})"));
        if (request.queryValue("project_message_channel") == "client")
            return Answer::rawJson(conversationsAnswer(
                R"({"id": "j1", "type": "project", "project_id": "p1", "unread_count": 2},
                   {"id": "j2", "type": "project", "project_id": "p2", "unread_count": 1})"));
        if (request.queryValue("type") == "external")
            return Answer::rawJson(conversationsAnswer(
                R"({"id": "x1", "type": "external", "unread_count": 5},
                   {"id": "w1", "type": "project", "source": "widget_chat", "project_id": "p9", "unread_count": 7})"));
        if (request.queryValue("type") == "internal")
            return Answer::rawJson(
                conversationsAnswer(R"({"id": "t1", "type": "internal", "unread_count": 3})"));
        return Answer::rawJson(
            conversationsAnswer(R"({"id": "t1", "type": "internal"}, {"id": "x1", "type": "external"})"));
    });
    struct Count {
        const char* what;
        const state::FutureProvider<qint64>& provider;
        qint64 expected;
    };
    const Count counts[] = {{"all", allUnreadCountProvider, 15},
                            {"client", clientUnreadCountProvider, 3},
                            {"team", teamUnreadCountProvider, 3},
                            {"external", externalUnreadCountProvider, 5},
                            {"live chat", liveChatUnreadCountProvider, 7}};
    for (const Count& c : counts) {
        EXPECT_EQ(QCoro::waitFor(state::loadedValue(*container, c.provider)), c.expected) << c.what;
    }
    EXPECT_EQ(idsOf(QCoro::waitFor(state::loadedValue(*container, archivedConversationsProvider))),
              QStringList({"old"}));
    EXPECT_EQ(
        QCoro::waitFor(state::loadedValue(*container, conversationDetailProvider(QStringLiteral("x1"))))->id,
        "x1");
    EXPECT_FALSE(
        QCoro::waitFor(state::loadedValue(*container, conversationDetailProvider(QStringLiteral("zz")))));

    keep(clientConversationsProvider);
    keep(liveChatConversationsProvider);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return container->read(clientConversationsProvider).hasValue(); }, 3000));
    container->notifier(clientConversationsProvider)->markConversationRead(QStringLiteral("p1"));
    EXPECT_EQ(unreadOf(container->read(clientConversationsProvider).value()), QList<qint64>({0, 1}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return container->read(liveChatConversationsProvider).hasValue(); }, 3000));
    container->notifier(liveChatConversationsProvider)->markAllAsRead();
    EXPECT_EQ(unreadOf(container->read(liveChatConversationsProvider).value()), QList<qint64>({0}));
}

TEST_F(ConversationListsTest, WithoutACompanyNothingIsAskedAndSignedOutTheListsFail) {
    signIn(false);
    EXPECT_TRUE(QCoro::waitFor(state::loadedValue(*container, internalConversationsProvider)).isEmpty());
    EXPECT_TRUE(QCoro::waitFor(state::loadedValue(*container, liveChatConversationsProvider)).isEmpty());
    EXPECT_EQ(QCoro::waitFor(state::loadedValue(*container, internalUnreadCountProvider)), 0);
    EXPECT_EQ(count("GET", "/api/v1/conversations"), 0);

    auto signedOut = std::make_unique<state::ProviderContainer>();
    auto watch = signedOut->listen(internalConversationsProvider, [](const auto&) {});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return signedOut->read(internalConversationsProvider).hasError(); }, 3000));
    watch.close();
    signedOut->dispose();
}

TEST_F(ConversationListsTest, ExternalFailureLeavesLiveChatsShownAndFailsTheOtherLists) {
    signIn();
    backend.on("GET", "/api/v1/conversations", [](const test::RecordedRequest& request) {
        if (request.queryValue("type") == "external") return Answer::error(500, "down");
        return Answer::rawJson(conversationsAnswer(
            R"({"id": "w1", "type": "project", "source": "widget_chat", "unread_count": 2})"));
    });
    EXPECT_EQ(idsOf(QCoro::waitFor(state::loadedValue(*container, liveChatConversationsProvider))),
              QStringList({"w1"}));
    keep(allConversationsProvider);
    EXPECT_TRUE(QTest::qWaitFor([&] { return container->read(allConversationsProvider).hasError(); }, 3000));
    EXPECT_EQ(QCoro::waitFor(state::loadedValue(*container, allUnreadCountProvider)), 0);
}

TEST_F(ConversationListsTest, DecrementByNeverGoesBelowZero) {
    signIn();
    backend.on("GET", "/api/v1/messages/unread-count", Answer::rawJson(R"({"data": {"count": 3}})"));
    keep(unreadCountProvider);
    ASSERT_TRUE(QTest::qWaitFor([&] { return container->read(unreadCountProvider).hasValue(); }, 3000));
    const auto total = container->notifier(unreadCountProvider);
    struct Step {
        qint64 by;
        qint64 expected;
    };
    for (const Step& step : {Step{0, 3}, Step{-2, 3}, Step{2, 1}, Step{5, 0}}) {
        total->decrementBy(step.by);
        EXPECT_EQ(container->read(unreadCountProvider).value(), step.expected) << step.by;
    }
}

}  // namespace
}  // namespace hm
