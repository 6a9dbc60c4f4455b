#include "messaging_fixture.h"

#include "core/async/poller.h"
#include "data/state/messaging/new_message_notifier.h"
#include "data/state/messaging/typing_status_state.h"
#include "support/fake_clock.h"

namespace hm {
namespace {

using test::Answer;

TEST(TypingSignalThrottle, OneSignalPerBurstAndNoneWithinTwoWholeSeconds) {
    test::FakeClock clock;
    int sent = 0;
    TypingSignal signal([&] { ++sent; });

    // Three changes 100 ms apart: one signal, 300 ms after the third.
    for (int i = 0; i < 3; ++i) {
        signal.onTextChanged();
        clock.advanceMs(100);
        QTest::qWait(100);
    }
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(signal.isScheduled());
    QTest::qWait(400);
    EXPECT_EQ(sent, 1);

    struct Step {
        qint64 afterMs;  // since the last signal
        bool schedules;
    };
    for (const Step& step : {Step{1500, false}, Step{1999, false}, Step{2000, true}}) {
        test::FakeClock fresh;
        int count = 0;
        TypingSignal throttled([&] { ++count; });
        throttled.onTextChanged();
        throttled.fire();
        fresh.advanceMs(step.afterMs);
        throttled.onTextChanged();
        EXPECT_EQ(throttled.isScheduled(), step.schedules) << step.afterMs;
    }

    // Closing the chat within 300 ms drops the pending signal.
    test::FakeClock later;
    int dropped = 0;
    TypingSignal closing([&] { ++dropped; });
    closing.onTextChanged();
    closing.cancel();
    QTest::qWait(400);
    EXPECT_EQ(dropped, 0);
}

Conversation watched(const char* id, const char* messageId, bool isMine = false,
                     ConversationSource source = ConversationSource::app) {
    Conversation conversation;
    conversation.id = QString::fromLatin1(id);
    conversation.source = source;
    ConversationUser other;
    other.name = QStringLiteral("Bruno");
    conversation.otherUser = other;
    if (messageId) {
        Message message;
        message.id = QString::fromLatin1(messageId);
        message.isMine = isMine;
        conversation.latestMessage = message;
    }
    return conversation;
}

class BannerTest : public test::MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        signIn();
        backend.on("GET", "/api/v1/conversations", Answer::rawJson(R"({"data": []})"));
        keep(newMessageProvider);
        notifier = container->notifier(newMessageProvider);
        NewMessageNotifier::setChime([this] { ++chimes; });
        notifier->checkConversations(
            {watched("a", "1"), watched("b", "1"), watched("w", "1", false, ConversationSource::widgetChat)},
            {});
    }
    void TearDown() override {
        NewMessageNotifier::setChime({});
        MessagingFixture::TearDown();
    }
    NewMessageState banner() const { return container->read(newMessageProvider); }

    std::shared_ptr<NewMessageNotifier> notifier;
    int chimes = 0;
};

TEST_F(BannerTest, TheFirstLookRaisesNothing) {
    EXPECT_FALSE(banner().showBanner);
    EXPECT_FALSE(banner().message.has_value());
}

TEST_F(BannerTest, OnlyAnotherPersonsMessageInAChatNotOnScreenIsAnnounced) {
    struct Case {
        const char* what;
        Conversation conversation;
        std::optional<QString> active;
        bool announced;
    };
    const Case cases[] = {
        {"own message from another device", watched("a", "2", true), std::nullopt, false},
        {"the chat on screen", watched("a", "2"), QStringLiteral("a"), false},
        {"same latest message", watched("a", "1"), std::nullopt, false},
        {"someone else's new message", watched("a", "2"), QStringLiteral("b"), true},
    };
    for (const Case& c : cases) {
        notifier->checkConversations({watched("a", "1"), watched("b", "1")}, {});
        notifier->dismissNotification();
        notifier->activeConversationId = c.active;
        notifier->checkConversations({c.conversation, watched("b", "1")}, {});
        EXPECT_EQ(banner().showBanner, c.announced) << c.what;
        if (c.announced) {
            EXPECT_EQ(banner().message->senderName, "Bruno") << c.what;
        }
        notifier->activeConversationId.reset();
    }
}

TEST_F(BannerTest, ASecondMessageKeepsTheBannerButAVisitorStillChimes) {
    notifier->checkConversations(
        {watched("a", "2"), watched("b", "2"), watched("w", "2", false, ConversationSource::widgetChat)}, {});
    EXPECT_EQ(banner().message->conversationId, "a");
    EXPECT_EQ(chimes, 1);

    notifier->dismissNotification();
    EXPECT_FALSE(banner().message.has_value());
    // A conversation that went missing and came back with the same message stays quiet.
    notifier->checkConversations({watched("a", "2")}, {});
    notifier->checkConversations({watched("a", "2"), watched("b", "2")}, {});
    EXPECT_FALSE(banner().showBanner);
}

TEST_F(BannerTest, TheWatcherPollsWhileShownAndAsksBothLists) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("GET", "/api/v1/conversations") >= 2; }, 3000));
    const QList<test::RecordedRequest> asked = backend.requestsTo("GET", "/api/v1/conversations");
    QStringList types;
    for (const test::RecordedRequest& request : asked) types << request.queryValue("type");
    EXPECT_TRUE(types.contains("internal"));
    EXPECT_TRUE(types.contains("external"));
    EXPECT_TRUE(notifier->poller()->isRunning());
}

}  // namespace
}  // namespace hm
