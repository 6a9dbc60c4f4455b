#include "messages_fixture.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "data/state/messaging/conversation_list_notifier.h"
#include "data/state/messaging/conversations_state.h"
#include "data/state/messaging/unread_count_state.h"
#include "presentation/features/messages/chat_message_list.h"
#include "presentation/features/messages/chat_screen.h"
#include "presentation/features/messages/conversation_tile.h"
#include "presentation/features/messages/conversations_list.h"
#include "presentation/features/messages/conversations_screen.h"
#include "presentation/features/messages/message_bubble.h"
#include "presentation/features/messages/message_tab_strip.h"
#include "presentation/features/messages/new_team_conversation_sheet.h"

namespace hm {
namespace {

using test::Answer;
using MessagesScreensTest = test::MessagesFixture;

ConversationsScreen& openInbox(std::unique_ptr<QWidget>& page, state::ProviderContainer& container,
                               int width) {
    auto* screen = new ConversationsScreen(container);
    page.reset(screen);
    screen->resize(width, 700);
    screen->show();
    return *screen;
}

QStringList tileTitles(const ConversationsList* list) {
    QStringList titles;
    for (const ConversationTile* tile : list->findChildren<ConversationTile*>()) titles << tile->title();
    return titles;
}

TEST_F(MessagesScreensTest, WideFrom900PixelsAndATabChangeEmptiesTheDetail) {
    for (const auto& [width, wide] : {std::pair{900, true}, std::pair{899, false}}) {
        ConversationsScreen& inbox = openInbox(page, *container, width);
        QTest::qWait(20);
        EXPECT_EQ(inbox.isWide(), wide) << width;
    }
    ConversationsScreen& inbox = openInbox(page, *container, 1200);
    ASSERT_TRUE(test::waitUntil([&] { return tileTitles(inbox.list(0)).size() == 3; }, 5000));
    shoot("inbox_wide");
    const ConversationTile* bruno = nullptr;
    for (const ConversationTile* tile : inbox.list(0)->findChildren<ConversationTile*>())
        if (tile->title() == "Bruno Dias" && tile->isVisible()) bruno = tile;
    ASSERT_NE(bruno, nullptr);
    ASSERT_TRUE(test::click(const_cast<ConversationTile*>(bruno)));
    EXPECT_EQ(inbox.selectedId(), "c1");
    ASSERT_TRUE(
        test::waitUntil([&] { return inbox.detail()->findChildren<MessageBubble*>().size() == 2; }, 5000));
    shoot("inbox_chat_open");

    inbox.selectTab(2);
    EXPECT_FALSE(inbox.selectedId().has_value());
    EXPECT_NE(test::findByName(inbox.detail(), "selectConversationHint"), nullptr);
    inbox.selectTab(0);
    EXPECT_FALSE(inbox.selectedId().has_value());
}

TEST_F(MessagesScreensTest, TheSearchFiltersEveryTabByNameCodeOrMessage) {
    ConversationsScreen& inbox = openInbox(page, *container, 1200);
    ASSERT_TRUE(test::waitUntil([&] { return tileTitles(inbox.list(0)).size() == 3; }, 5000));
    struct Case {
        const char* query;
        QStringList titles;
    };
    const Case cases[] = {
        {"p-10", {"Pool resurfacing"}}, {"see you", {"Bruno Dias"}}, {"CREW", {"Install crew"}}};
    for (const Case& c : cases) {
        inbox.search()->setText(c.query);
        EXPECT_EQ(tileTitles(inbox.list(0)), c.titles) << c.query;
    }
    inbox.search()->setText("nothing like it");
    EXPECT_NE(test::findByName(inbox.list(0), "conversationsNoResults"), nullptr);
}

TEST_F(MessagesScreensTest, OpeningAChatLowersTheTotalAtOnceThenAsksTheBackend) {
    Answer slowRead = Answer::rawJson("{}");
    slowRead.delayMs = 400;
    backend.on("POST", "/api/v1/conversations/c1/mark-read", slowRead);
    auto keepTotal = container->listen(unreadCountProvider, [](const auto&) {});
    auto keepTeam = container->listen(teamConversationsProvider, [](const auto&) {});
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return container->read(unreadCountProvider).hasValue() &&
                   container->read(teamConversationsProvider).hasValue();
        },
        5000));

    ChatScreen::Params params;
    params.conversationId = "c1";
    params.conversationName = "Bruno Dias";
    page = std::make_unique<ChatScreen>(*container, params);
    page->resize(700, 600);
    page->show();
    ASSERT_TRUE(test::waitUntil([&] { return container->read(unreadCountProvider).value() == 2; }, 1000));
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/conversations/c1/mark-read").size(), 0);
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("POST", "/api/v1/conversations/c1/mark-read").size() == 1; }, 3000));
}

TEST_F(MessagesScreensTest, AFailedMessageShowsItsRetryAndTheRetrySendsIt) {
    backend.on("POST", "/api/v1/conversations/c1/messages",
               QList<Answer>{
                   Answer::error(503, "down"),
                   Answer::rawJson(R"({"data": {"id": "m3", "conversation_id": "c1", "content": "On my way",
                                 "sender_user_id": "7", "created_at": "2026-05-04T10:05:00Z"}})")});
    ChatScreen::Params params;
    params.conversationId = "c1";
    params.conversationName = "Bruno Dias";
    auto* chat = new ChatScreen(*container, params);
    page.reset(chat);
    page->resize(700, 600);
    page->show();
    ASSERT_TRUE(test::waitUntil([&] { return chat->messageList()->bubbles().size() == 2; }, 5000));
    chat->input()->setDraft("On my way");
    chat->input()->sendText();
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const auto bubbles = chat->messageList()->bubbles();
            return bubbles.size() == 3 && bubbles.last()->offersRetry();
        },
        5000));
    shoot("chat_failed_message");
    chat->messageList()->bubbles().last()->retry();
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const auto bubbles = chat->messageList()->bubbles();
            return bubbles.size() == 3 && bubbles.last()->message().id == "m3";
        },
        5000));
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/conversations/c1/messages").size(), 2);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST_F(MessagesScreensTest, InSpanishNarrowTabsKeepTheShortNamesOfEveryLanguage) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("es")));
    ConversationsScreen& wide = openInbox(page, *container, 1280);
    ASSERT_TRUE(test::waitUntil([&] { return tileTitles(wide.list(0)).size() == 3; }, 5000));
    EXPECT_EQ(wide.tabStrip()->choice().tabs[0].label, AppLocalizations::of().all());
    EXPECT_NE(AppLocalizations::of().all(), "All");
    EXPECT_EQ(wide.tabStrip()->choice().tabs[3].fullLabel, AppLocalizations::of().liveChat());
    shoot("inbox_es_wide");
    ConversationsScreen& narrow = openInbox(page, *container, 420);
    ASSERT_TRUE(test::waitUntil([&] { return tileTitles(narrow.list(0)).size() == 3; }, 5000));
    EXPECT_EQ(narrow.tabStrip()->choice().tabs[3].label, "Chat");
    EXPECT_EQ(narrow.tabStrip()->choice().tabs[4].label, "Subs");
    EXPECT_EQ(narrow.tabStrip()->choice().labelPadding, 8);
    shoot("inbox_es_narrow");
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST_F(MessagesScreensTest, ANewTeamConversationStartsWithAColleagueAndItsFirstMessage) {
    backend.on("GET", "/api/v1/companies/3/team", Answer::rawJson(R"({"data": [
        {"id": "1", "user_id": "7", "company_id": "3", "role": "owner", "user": {"id": "7", "name": "Ana Reis", "email": "ana@acme.test"}},
        {"id": "2", "user_id": "12", "company_id": "3", "role": "admin", "user": {"id": "12", "name": "Bruno Dias", "email": "bruno@acme.test"}},
        {"id": "3", "user_id": "13", "company_id": "3", "role": "member", "is_blocked": true,
         "user": {"id": "13", "name": "Cy Blocked", "email": "cy@acme.test"}}]})"));
    backend.on("POST", "/api/v1/conversations",
               Answer::rawJson(
                   R"({"data": {"conversation": {"id": "c9", "type": "internal",
                   "other_user": {"id": "12", "name": "Bruno Dias"}}}})"));
    std::optional<Conversation> opened;
    auto* sheet = new NewTeamConversationSheet(*container, [&](const Conversation& c) { opened = c; });
    page.reset(sheet);
    sheet->show();
    ASSERT_TRUE(test::waitUntil([&] { return sheet->members()->count() == 1; }, 5000));
    EXPECT_TRUE(sheet->members()->item(0)->text().startsWith("Bruno Dias"));
    sheet->members()->setCurrentRow(0);
    sheet->message()->setPlainText("  Can you check the slab?  ");
    QCoro::waitFor(sheet->start());
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->id, "c9");
    const QJsonObject body = backend.requestsTo("POST", "/api/v1/conversations").value(0).jsonObject();
    EXPECT_EQ(body.value("user_id").toVariant().toString(), "12");
    EXPECT_EQ(body.value("message").toString(), "Can you check the slab?");
    EXPECT_EQ(body.value("type").toString(), "internal");
}

}  // namespace
}  // namespace hm
