#include "messages_fixture.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "data/json/json.h"
#include "presentation/common/controls/elided_label.h"
#include "presentation/features/messages/chat_screen.h"
#include "presentation/features/messages/chat_sheet_scaffold.h"
#include "presentation/features/messages/client_chat_sheet.h"
#include "presentation/features/messages/conversation_chat_sheet.h"
#include "presentation/features/messages/group_info_sheet.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/features/messages/project_chat_sheet.h"

namespace hm {
namespace {

using test::Answer;
using ChatSheetsTest = test::MessagesFixture;

Message chatLine(const char* id, const char* sender, const char* content) {
    Message message;
    message.id = QString::fromLatin1(id);
    if (sender) message.senderUserId = QString::fromLatin1(sender);
    message.content = QString::fromUtf8(content);
    return message;
}

ConversationUser chatUser(const char* id, const char* name) {
    ConversationUser user;
    user.id = QString::fromLatin1(id);
    user.name = QString::fromLatin1(name);
    return user;
}

QStringList ids(const QList<Message>& messages) {
    QStringList out;
    for (const Message& message : messages) out << message.id;
    return out;
}

TEST(ChatSheetScaffoldRulesTest, SearchFindsAnyCaseAndRunsFollowTheShownList) {
    const QList<Message> thread{chatLine("1", "7", "Morning"), chatLine("2", nullptr, "Is the SLAB cut?"),
                                chatLine("3", nullptr, "and the sink?"), chatLine("4", "7", "Slab is cut")};
    struct Case {
        const char* query;
        QStringList shown;
        QList<bool> runs;
    };
    const Case cases[] = {
        {"", {"1", "2", "3", "4"}, {true, true, false, true}},  // two client messages: one run
        {"   ", {"1", "2", "3", "4"}, {true, true, false, true}},
        {"SLAB", {"2", "4"}, {true, true}},
        {"sink", {"3"}, {true}},
        {"tile", {}, {}},
    };
    for (const Case& c : cases) {
        const QList<Message> shown = ChatSheetScaffold::displayed(thread, QString::fromLatin1(c.query));
        EXPECT_EQ(ids(shown), c.shown) << c.query;
        QList<bool> runs;
        for (qsizetype i = 0; i < shown.size(); ++i) runs << ChatSheetScaffold::opensRun(shown, i);
        EXPECT_EQ(runs, c.runs) << c.query;
    }
}

TEST_F(ChatSheetsTest, TheScaffoldShowsLoadingFailureEmptyAndNoMatchInThatOrder) {
    auto* scaffold = new ChatSheetScaffold(
        [](const QList<Message>& shown, qsizetype index, bool opensRun) {
            MessageBubble::Options options;
            options.message = shown[index];
            options.isFirstInGroup = opensRun;
            return new MessageBubble(options);
        },
        Glyph::forum);
    page.reset(scaffold);
    scaffold->resize(400, 500);
    scaffold->show();
    const auto current = [&]() -> QString {
        for (const char* name : {"chatFailure", "chatEmpty", "chatNoResults", "chatMessageList"}) {
            QWidget* view = test::findByName(scaffold, name);
            if (view && view->isVisible()) return QString::fromLatin1(name);
        }
        return QStringLiteral("loader");
    };
    scaffold->setThread({{}, false, QStringLiteral("down"), {}});
    EXPECT_EQ(current(), "loader") << "not loaded hides even a failure";
    int retries = 0;
    scaffold->setThread({{}, true, QStringLiteral("down"), [&retries] { ++retries; }});
    EXPECT_EQ(current(), "chatFailure");
    scaffold->toggleSearch();
    scaffold->searchField()->setText("anything");
    scaffold->setThread({{}, true, std::nullopt, {}});
    EXPECT_EQ(current(), "chatEmpty") << "an empty chat shows its empty view whatever the query";
    scaffold->setThread({{chatLine("1", "7", "Morning")}, true, std::nullopt, {}});
    EXPECT_EQ(current(), "chatNoResults");
    scaffold->toggleSearch();
    EXPECT_TRUE(scaffold->query().isEmpty()) << "closing the search clears it";
    EXPECT_TRUE(scaffold->searchField()->text().isEmpty());
    EXPECT_EQ(current(), "chatMessageList");
}

TEST_F(ChatSheetsTest, ADeletedJobsClientChatOffersTheClientButNotTheJobNorAComposer) {
    backend.on("GET", "/api/v1/projects/p1/messages", Answer::rawJson(R"({"data": [
        {"id": "m1", "conversation_id": "j1", "content": "Hello", "sender_client_id": "9", "sender_client": {"id": "9", "name": "Camila"}},
        {"id": "m2", "conversation_id": "j1", "content": "Anyone?"}]})"));
    backend.on("POST", "/api/v1/projects/p1/messages/mark-read", Answer::rawJson("{}"));
    backend.on("GET", "/api/v1/projects/p1/typing", Answer::rawJson(R"({"data": {"is_typing": false}})"));
    int closed = 0;
    ClientChatSheet::Params params;
    params.projectId = QStringLiteral("p1");
    params.title = QStringLiteral("Pool resurfacing");
    params.clientId = QStringLiteral("9");
    params.isProjectDeleted = true;
    params.embedded = true;
    params.onClose = [&closed] { ++closed; };
    auto* sheet = new ClientChatSheet(*container, params);
    page.reset(sheet);
    sheet->resize(600, 640);
    sheet->show();
    QStringList actions;
    for (const QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
        actions << button->text() + button->toolTip();
    EXPECT_EQ(actions.filter("View Job").size(), 0);
    EXPECT_EQ(actions.filter("View Client").size(), 1);
    EXPECT_FALSE(sheet->chat()->input()->isVisible());
    ASSERT_TRUE(test::waitUntil([&] { return sheet->findChildren<MessageBubble*>().size() == 2; }, 3000));
    const QList<MessageBubble*> bubbles = sheet->findChildren<MessageBubble*>();
    EXPECT_EQ(ChatScreen::senderNameOf(bubbles[0]->message(), "Unknown"), "Camila");
    EXPECT_EQ(ChatScreen::senderNameOf(bubbles[1]->message(), "Unknown"), "Unknown");
    qobject_cast<QToolButton*>(test::findByName(sheet, "chatClose"))->click();
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const auto marks = backend.requestsTo("POST", "/api/v1/projects/p1/messages/mark-read");
            return !marks.isEmpty() && marks[0].jsonObject().value("is_internal") == QJsonValue(false);
        },
        3000));
}

TEST_F(ChatSheetsTest, AWebsiteJobChatMarksTheVisitorsFirstMessageAndShowsTheVisitor) {
    backend.on("GET", "/api/v1/projects/p3/messages", Answer::rawJson(R"({"data": [
        {"id": "m1", "conversation_id": "w1", "content": "Hi, I need a deck", "sender_client_id": "9", "is_internal": true},
        {"id": "m2", "conversation_id": "w1", "content": "Sure", "sender_user_id": "7", "is_internal": true}]})"));
    backend.on("POST", "/api/v1/projects/p3/messages/mark-read", Answer::rawJson("{}"));
    backend.on("GET", "/api/v1/projects/p3/typing", Answer::rawJson(R"({"data": {"is_typing": false}})"));
    const Conversation website = Conversation::fromJson(Json::parse(R"({"id": "w1", "type": "project",
        "source": "widget_chat", "project_id": "p3",
        "project": {"id": "p3", "title": "Backyard", "stage": "quoted", "client": {"id": "9", "name": "Camila"}},
        "visitor_metadata": {"page_url": "https://acme.test/decks", "ip": "10.1.2.3"}})"));
    ProjectChatSheet::Params params = ProjectChatSheet::paramsFor(website, QStringLiteral("Backyard"));
    params.embedded = true;
    auto* sheet = new ProjectChatSheet(*container, params);
    page.reset(sheet);
    sheet->resize(700, 640);
    sheet->show();
    ASSERT_TRUE(test::waitUntil([&] { return sheet->findChildren<MessageBubble*>().size() == 2; }, 3000));
    EXPECT_NE(test::findByName(sheet->findChildren<MessageBubble*>()[0], "firstMessageBadge"), nullptr);
    EXPECT_EQ(test::findByName(sheet->findChildren<MessageBubble*>()[1], "firstMessageBadge"), nullptr);
    EXPECT_NE(test::findByName(sheet, "visitorChipsStrip"), nullptr);
    EXPECT_NE(test::findByName(sheet, "chatVisitorInfo"), nullptr);
    EXPECT_EQ(qobject_cast<ElidedLabel*>(test::findByName(sheet, "projectChatClient"))->fullText(), "Camila");
    QStringList labels;
    for (const auto& [label, value] : ProjectChatSheet::visitorRows(website)) labels << label;
    EXPECT_EQ(labels, QStringList({"Page URL", "IP address"}));
    shoot("job_team_chat_website");
}

TEST_F(ChatSheetsTest, AGroupsHeaderFollowsTheGroupSheetsChanges) {
    backend.on("GET", "/api/v1/conversations/g1/messages", Answer::rawJson(R"({"data": []})"));
    const Conversation group = Conversation::fromJson(Json::parse(R"({"id": "g1", "type": "group",
        "name": "Install crew", "created_by": "7",
        "participants": [{"id": "7", "name": "Ana Reis"}, {"id": "2", "name": "Bruno Dias"}]})"));
    ConversationChatSheet::Params params =
        ConversationChatSheet::paramsFor(group, QStringLiteral("Install crew"));
    params.embedded = true;
    auto* sheet = new ConversationChatSheet(*container, params);
    page.reset(sheet);
    sheet->resize(600, 600);
    sheet->show();
    EXPECT_TRUE(sheet->isCreator());
    const auto count = [&] {
        return qobject_cast<QLabel*>(test::findByName(sheet, "chatParticipantCount"))->text();
    };
    EXPECT_EQ(count(), "2 participants");
    sheet->participantAdded(chatUser("3", "Caio"));
    sheet->participantAdded(chatUser("3", "Caio"));
    EXPECT_EQ(count(), "3 participants");
    sheet->participantRemoved(QStringLiteral("2"));
    EXPECT_EQ(count(), "2 participants");
    sheet->groupUpdated(QStringLiteral("Night crew"), std::nullopt);
    EXPECT_EQ(sheet->displayName(), "Night crew");
    EXPECT_EQ(qobject_cast<ElidedLabel*>(test::findByName(sheet, "chatTitle"))->fullText(), "Night crew");
}

TEST_F(ChatSheetsTest, TheGroupSheetLetsOnlyTheCreatorRemoveOthersAndNeverSendsABlankName) {
    backend.on("DELETE", "/api/v1/conversations/g1/participants/2",
               Answer::rawJson(R"({"data": {"conversation": {"id": "g1", "type": "group"}}})"));
    const QList<ConversationUser> members{chatUser("7", "Ana Reis"), chatUser("2", "Bruno Dias")};
    for (const bool creator : {false, true}) {
        GroupInfoSheet::Params params;
        params.conversationId = QStringLiteral("g1");
        params.name = QStringLiteral("Install crew");
        params.participants = members;
        params.createdBy = QStringLiteral("7");
        params.isCreator = creator;
        GroupInfoSheet sheet(*container, params);
        EXPECT_EQ(sheet.findChildren<QToolButton*>(QStringLiteral("groupRemove")).size(), creator ? 1 : 0)
            << creator;
    }
    QStringList removed;
    GroupInfoSheet::Params params;
    params.conversationId = QStringLiteral("g1");
    params.name = QStringLiteral("Install crew");
    params.participants = members;
    params.createdBy = QStringLiteral("7");
    params.isCreator = true;
    params.onParticipantRemoved = [&removed](const QString& id) { removed << id; };
    GroupInfoSheet::Hooks hooks;
    hooks.confirmRemove = [](QWidget*) -> QCoro::Task<bool> { co_return true; };
    hooks.askName = [](QWidget*, QString) -> QCoro::Task<std::optional<QString>> {
        co_return QStringLiteral("   ");
    };
    auto* sheet = new GroupInfoSheet(*container, params, hooks);
    page.reset(sheet);
    sheet->rename();
    sheet->removeParticipant(members[1]);
    ASSERT_TRUE(test::waitUntil([&] { return removed == QStringList({"2"}); }, 3000));
    EXPECT_EQ(sheet->participants().size(), 1);
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/conversations/g1/group").isEmpty());
}

TEST(GroupInfoSheetRulesTest, OnlyColleaguesOutsideTheGroupCanBeAdded) {
    const auto member = [](const char* userId, bool withUser) {
        TeamMember m;
        m.userId = QString::fromLatin1(userId);
        if (withUser) {
            TeamMemberUser user;
            user.id = m.userId;
            user.name = QStringLiteral("N") + m.userId;
            m.user = user;
        }
        return m;
    };
    const QList<TeamMember> team{member("7", true), member("2", true), member("3", false), member("4", true)};
    const QList<ConversationUser> group{chatUser("2", "Bruno")};
    QStringList offered;
    for (const TeamMember& m : GroupInfoSheet::candidates(team, QStringLiteral("7"), group))
        offered << m.userId;
    EXPECT_EQ(offered, QStringList({"4"}));
}

}  // namespace
}  // namespace hm
