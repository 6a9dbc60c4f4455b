#include <gtest/gtest.h>

#include <QStringList>

#include "data/json/json.h"
#include "presentation/shared/notifications/message_notification_navigation.h"
#include "presentation/shared/notifications/notification_tap_navigation.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

class NotificationNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShellRouter router;
        router.go = [this](const QString& l) { calls << QStringLiteral("go ") + l; };
        router.push = [this](const QString& l) { calls << QStringLiteral("push ") + l; };
        router.replace = [this](const QString& l) { calls << QStringLiteral("replace ") + l; };
        router.canPop = [this] { return canPop; };
        router.pop = [this] { calls << QStringLiteral("pop"); };
        setShellRouter(router);
    }
    void TearDown() override {
        setShellRouter({});
        MessageNotificationNavigation::setChatSheets({});
    }

    static AppNotification note(NotificationType type, const char* dataJson = nullptr) {
        AppNotification n;
        n.id = QStringLiteral("n1");
        n.type = type;
        if (dataJson) n.data = JsonValue(Json::parse(dataJson));
        return n;
    }

    QStringList calls;
    bool canPop = false;
};

TEST_F(NotificationNavigationTest, EachKindOpensItsScreen) {
    using T = NotificationType;
    struct Case {
        const char* name;
        AppNotification n;
        const char* expected;  // "" for nowhere
    };
    auto with = [](AppNotification n, auto setter) {
        setter(n);
        return n;
    };
    const std::vector<Case> cases = {
        {"message with conversation", with(note(T::message), [](auto& n) { n.conversationId = "c9"; }),
         "push /chat/c9"},
        {"support chat message", note(T::message, R"({"actionRoute":"/support-tickets"})"),
         "push /support-tickets?tab=chat"},
        {"accepted quote without quote id opens the job",
         with(note(T::quoteAccepted), [](auto& n) { n.projectId = "p4"; }), "go /projects/detail/p4"},
        {"quote", with(note(T::quoteSent), [](auto& n) { n.quoteId = "q2"; }), "go /quotes/detail/q2"},
        {"activity", with(note(T::activityAssigned), [](auto& n) { n.activityId = "a1"; }),
         "go /calendar/activity/a1"},
        {"activity without ids", note(T::activityReminder), "push /calendar"},
        {"company", note(T::companyPending), "push /company/edit"},
        {"job chat", with(note(T::projectMessage), [](auto& n) { n.projectId = "p4"; }),
         "push /projects/detail/p4?openChat=true"},
        {"client chat", with(note(T::clientMessage), [](auto& n) { n.projectId = "p4"; }),
         "push /projects/detail/p4?openClientChat=true"},
        {"task without route", note(T::mentionInTask), "push /tasks"},
        {"time clock", note(T::timeClockBreakEnded), "push /time-clock"},
        {"time review", note(T::timeEntryApproved), "push /time-clock-review"},
        {"review with company", with(note(T::review), [](auto& n) { n.companyId = "co1"; }),
         "push /company/co1"},
        {"system through its action route", note(T::system, R"({"actionRoute":"/support-tickets/5"})"),
         "push /support-tickets/5"},
        {"back-office action route leads nowhere", note(T::system, R"({"actionRoute":"/backoffice/users"})"),
         ""},
        {"job notification without a job", note(T::projectCreated), ""},
    };
    for (const Case& c : cases) {
        calls.clear();
        QStringList read;
        NotificationTapNavigation::handle(c.n, [&read](const QString& id) { read << id; });
        const QStringList expected = QString::fromLatin1(c.expected).isEmpty()
                                         ? QStringList()
                                         : QStringList{QString::fromLatin1(c.expected)};
        EXPECT_EQ(calls, expected) << c.name;
        EXPECT_EQ(read, QStringList{QStringLiteral("n1")}) << c.name;
    }
}

TEST_F(NotificationNavigationTest, MentionOpensTheJobChatOverThePageWithTheWholeJobName) {
    QStringList opened;
    ChatSheets sheets;
    sheets.projectChat = [&opened](const QString& id, const QString& title) { opened << id + ":" + title; };
    MessageNotificationNavigation::setChatSheets(sheets);
    AppNotification n = note(NotificationType::mentionInChat);
    n.projectId = QStringLiteral("p7");
    n.title = QStringLiteral("Ana mentioned you in Kitchen in Oak Street");
    NotificationTapNavigation::handle(n, {});
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(opened, QStringList{QStringLiteral("p7:Kitchen in Oak Street")});
    EXPECT_EQ(MessageNotificationNavigation::projectNameFromTitle(QStringLiteral("Kitchen")), "Kitchen");
}

TEST_F(NotificationNavigationTest, IncomingMessagesOpenTheirConversation) {
    Conversation group;
    group.id = QStringLiteral("g1");
    group.type = ConversationType::group;
    Conversation job;
    job.id = QStringLiteral("j1");
    job.type = ConversationType::project;
    job.projectId = QStringLiteral("p3");
    QStringList sheetsOpened;
    ChatSheets sheets;
    sheets.findConversation = [&](const QString& id) -> std::optional<Conversation> {
        if (id == group.id) return group;
        if (id == job.id) return job;
        return std::nullopt;
    };
    sheets.conversation = [&](const Conversation& c) { sheetsOpened << c.id; };
    MessageNotificationNavigation::setChatSheets(sheets);

    MessageNotificationNavigation::navigateFromIncomingMessage(QStringLiteral("unknown"), false,
                                                               ConversationSource::app);
    MessageNotificationNavigation::navigateFromIncomingMessage(QStringLiteral("j1"), true,
                                                               ConversationSource::app);
    MessageNotificationNavigation::navigateFromIncomingMessage(QStringLiteral("g1"), false,
                                                               ConversationSource::app);
    // A website chat that no loaded list holds opens nothing.
    MessageNotificationNavigation::navigateFromIncomingMessage(QStringLiteral("w1"), false,
                                                               ConversationSource::widgetChat);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("push /chat/unknown"),
                                  QStringLiteral("push /projects/detail/p3?openChat=true")}));
    EXPECT_EQ(sheetsOpened, QStringList{QStringLiteral("g1")});
}

TEST_F(NotificationNavigationTest, PopOrGoFallsBackOnAFreshWindow) {
    popOrGo(QStringLiteral("/today"));
    canPop = true;
    popOrGo(QStringLiteral("/today"));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("go /today"), QStringLiteral("pop")}));
}

}  // namespace
}  // namespace hm
