#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QHBoxLayout>
#include <QTest>
#include <QWidget>

#include "data/json/json.h"
#include "presentation/features/messages/chat_message_list.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/features/messages/messages_empty_state.h"
#include "presentation/features/messages/swipe_to_reply.h"

namespace hm {
namespace {

TEST(MessagesEmptyStateTest, AnAdminGettingStartedIsPointedAtTheNextStep) {
    struct Case {
        const char* name;
        bool admin;
        const char* record;  // nullptr: none loaded
        std::optional<QString> estimate;
        std::optional<QString> job;
    };
    const Case cases[] = {
        {"member", false, R"({"job": false})", std::nullopt, std::nullopt},
        {"dismissed", true, R"({"dismissed": true, "job": false})", std::nullopt, std::nullopt},
        {"no job yet", true, R"({"job": false, "last_client_id": 12})", std::nullopt,
         QStringLiteral("/projects/create?clientId=12")},
        {"no job, no client", true, R"({})", std::nullopt, QStringLiteral("/projects/create")},
        {"job without estimate", true, R"({"job": true, "last_job_id": 42})",
         QStringLiteral("/quotes/create?projectId=42"), std::nullopt},
        {"job id that needs encoding", true, R"({"job": true, "last_job_id": "4&x=1"})",
         QStringLiteral("/quotes/create?projectId=4%26x%3D1"), std::nullopt},
        {"job without its id", true, R"({"job": true})", QStringLiteral("/quotes/create"), std::nullopt},
        {"both done", true, R"({"job": true, "estimate": true})", std::nullopt, std::nullopt},
        {"not loaded", true, nullptr, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Json> record =
            c.record ? std::optional<Json>(Json::parse(c.record)) : std::nullopt;
        const Json* shown = record ? &*record : nullptr;
        EXPECT_EQ(MessagesEmptyState::estimateRoute(c.admin, shown), c.estimate) << c.name;
        EXPECT_EQ(MessagesEmptyState::jobRoute(c.admin, shown), c.job) << c.name;
    }
    const Json titled = Json::parse(R"({"last_job_title": "  Kitchen  "})");
    EXPECT_EQ(MessagesEmptyState::jobTitle(&titled), "Kitchen");
    const Json blank = Json::parse(R"({"last_job_title": "   "})");
    EXPECT_FALSE(MessagesEmptyState::jobTitle(&blank).has_value());
}

TEST(SwipeToReplyTest, OnlyASwipePastTheThresholdAnswersAndOnlyOnce) {
    struct Case {
        const char* name;
        bool mine;
        QList<double> moves;
        double offset;
        int replies;
    };
    const Case cases[] = {
        {"others' message, 59 px", false, {59}, 59, 0},
        {"others' message, 60 px", false, {30, 30}, 60, 1},
        {"past and back under the threshold", false, {70, -20}, 50, 1},
        {"others' message cannot go left", false, {-40}, 0, 0},
        {"own message cannot go right", true, {40}, 0, 0},
        {"own message, at most 100 px left", true, {-80, -80}, -100, 1},
    };
    for (const Case& c : cases) {
        QWidget bubble;
        auto* row = new QHBoxLayout(&bubble);
        int replies = 0;
        SwipeToReply swipe(&bubble, row, c.mine, [&replies] { ++replies; });
        for (double dx : c.moves) swipe.moveBy(dx);
        EXPECT_DOUBLE_EQ(swipe.offset(), c.offset) << c.name;
        swipe.finish();
        EXPECT_EQ(replies, c.replies) << c.name;
        EXPECT_FALSE(swipe.thresholdReached()) << c.name;
        swipe.finish();
        EXPECT_EQ(replies, c.replies) << c.name << ": a second release answers nothing";
    }
    QWidget bubble;
    SwipeToReply swipe(&bubble, nullptr, false, {});
    const std::pair<double, double> opacities[] = {{10, 0}, {30, 0.5}, {60, 1}, {90, 1}};
    for (const auto& [offset, opacity] : opacities) {
        swipe.moveBy(offset - swipe.offset());
        EXPECT_DOUBLE_EQ(swipe.iconOpacity(), opacity) << offset;
    }
}

QList<Message> longThread(int size) {
    QList<Message> thread;
    for (int i = 0; i < size; ++i) {
        Message message;
        message.id = QString::number(i);
        message.content = QStringLiteral("Line %1").arg(i);
        message.senderUserId = QString::number(i % 3);
        thread.append(message);
    }
    return thread;
}

TEST(ChatMessageListTest, ALongThreadBuildsItsNewestPageThenOlderPagesOnTheWay) {
    int built = 0;
    ChatMessageList list([&built](const QList<Message>& messages, qsizetype index) {
        ++built;
        MessageBubble::Options options;
        options.message = messages[index];
        return new MessageBubble(options);
    });
    list.resize(400, 300);
    list.show();
    QList<Message> thread = longThread(200);
    list.setMessages(thread);
    EXPECT_EQ(list.bubbles().size(), ChatMessageList::kPage);
    EXPECT_EQ(list.firstBuilt(), 200 - ChatMessageList::kPage);
    EXPECT_EQ(list.bubbles().first()->message().id, QString::number(200 - ChatMessageList::kPage));

    ASSERT_TRUE(list.buildOlder());
    EXPECT_EQ(list.bubbles().size(), 2 * ChatMessageList::kPage);
    EXPECT_EQ(list.bubbles().first()->message().id, QString::number(200 - 2 * ChatMessageList::kPage));
    EXPECT_EQ(list.bubbles().last()->message().id, "199");

    // A poll that adds one message builds that one only.
    MessageBubble* kept = list.bubbles().first();
    built = 0;
    thread.append(longThread(201).last());
    list.setMessages(thread);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(list.bubbles().first(), kept);

    // A change above what is built starts again from the newest page.
    thread[5].content = QStringLiteral("edited");
    list.setMessages(thread);
    EXPECT_EQ(list.bubbles().size(), ChatMessageList::kPage);
    EXPECT_EQ(list.bubbles().last()->message().id, "200");
    while (list.buildOlder()) {
    }
    EXPECT_EQ(list.firstBuilt(), 0);
    EXPECT_EQ(list.bubbles().size(), thread.size());
    EXPECT_EQ(list.bubbles()[5]->message().content, "edited");
    // Every page built on the way up sits above the one before it: the thread reads in order, oldest first.
    QTest::qWait(50);
    int previousTop = -1;
    for (MessageBubble* bubble : list.bubbles()) {
        const int top = bubble->mapTo(list.widget(), QPoint()).y();
        ASSERT_GT(top, previousTop) << bubble->message().id.toStdString();
        previousTop = top;
    }
}

}  // namespace
}  // namespace hm
