#include "messages_fixture.h"

#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/state/provider_container.h"
#include "data/datasources/widget_block_datasource.h"
#include "data/json/json.h"
#include "data/state/messaging/floating_project_chat_state.h"
#include "data/state/messaging/new_message_notifier.h"
#include "presentation/features/messages/chat_screen.h"
#include "presentation/features/messages/chat_tab_chip.h"
#include "presentation/features/messages/floating_new_chat_button.h"
#include "presentation/features/messages/floating_project_chat_host.h"
#include "presentation/features/messages/floating_project_chat_window.h"
#include "presentation/features/messages/live_chat_bubble.h"
#include "presentation/features/messages/live_chat_overlay.h"
#include "presentation/features/messages/live_chat_panel.h"
#include "presentation/features/messages/live_chat_view.h"
#include "presentation/features/messages/minimized_chat_pill.h"
#include "presentation/features/messages/moderation_menu.h"
#include "presentation/features/messages/project_chat_panel.h"

namespace hm {
namespace {

using test::Answer;
using FloatingChatsTest = test::MessagesFixture;

// Two website chats: Camila's with 2 unread a few minutes ago, and an old, read one.
QByteArray websiteChats() {
    const QString recent = QDateTime::currentDateTimeUtc().addSecs(-300).toString(Qt::ISODate);
    return QStringLiteral(R"({"data": [
        {"id": "w1", "type": "project", "source": "widget_chat", "project_id": "p3", "unread_count": 2,
         "project": {"id": "p3", "title": "Backyard", "client": {"id": "7", "display_name": "Camila Rojas",
           "email": "Camila@Mail.test"}},
         "visitor_metadata": {"page_url": "https://acme.test/decks", "locale": "es"},
         "latest_message": {"id": "m5", "conversation_id": "w1", "content": "Can you come Friday?", "created_at": "%1"}},
        {"id": "w2", "type": "project", "source": "widget_chat", "project_id": "p4", "unread_count": 0,
         "project": {"id": "p4", "title": "Old deck"}, "last_message_at": "2026-01-01T00:00:00Z"}]})")
        .arg(recent)
        .toUtf8();
}

void serveWebsiteChats(test::FakeBackend& backend) {
    backend.on("GET", "/api/v1/conversations", [](const test::RecordedRequest& request) {
        if (request.queryValue("type") == "internal") return Answer::rawJson(websiteChats());
        return Answer::rawJson(R"({"data": []})");
    });
    backend.on(
        "GET", "/api/v1/conversations/w1/messages",
        Answer::rawJson(R"({"data": [{"id": "m5", "conversation_id": "w1", "content": "Can you come Friday?",
                   "created_at": "2026-05-04T10:00:00Z"}]})"));
    backend.on("POST", "/api/v1/conversations/:id/mark-read", Answer::rawJson("{}"));
    backend.on("GET", "/api/v1/widget-blocks", Answer::rawJson(R"({"data": []})"));
}

TEST_F(FloatingChatsTest, TheLiveChatBubbleOpensTheOneCurrentChatAndMinimisesBack) {
    serveWebsiteChats(backend);
    auto* root = new FloatingNewChatButton(*container, new QWidget);
    page.reset(root);
    root->resize(1280, 720);
    root->show();
    LiveChatOverlay* overlay = root->overlay();
    ASSERT_TRUE(test::waitUntil([&] { return overlay->bubble()->isVisible(); }, 5000));
    EXPECT_EQ(overlay->bubble()->content().title, "Camila Rojas");
    EXPECT_EQ(overlay->bubble()->content().subtitle, "Can you come Friday?");
    EXPECT_EQ(overlay->bubble()->badgeText(), "2");
    const QRect bubble = overlay->bubble()->geometry();
    EXPECT_EQ(1280 - bubble.right() - 1, 16);
    EXPECT_EQ(720 - bubble.bottom() - 1, 150);
    shoot("live_chat_bubble");

    // One current chat: the bubble opens it directly, without a way back to a list of one.
    overlay->tapBubble();
    EXPECT_TRUE(overlay->isExpanded());
    EXPECT_EQ(overlay->selectedChatId(), "w1");
    ASSERT_NE(overlay->panel()->chatView(), nullptr);
    EXPECT_FALSE(overlay->panel()->chatView()->offersBack());
    EXPECT_EQ(overlay->panel()->geometry(), QRect(912, 172, 360, 540));
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("POST", "/api/v1/conversations/w1/mark-read").size() == 1; }, 3000));
    EXPECT_EQ(container->notifier(newMessageProvider)->activeConversationId, "w1");
    shoot("live_chat_panel");

    overlay->minimize();
    EXPECT_FALSE(overlay->isExpanded());
    EXPECT_FALSE(container->notifier(newMessageProvider)->activeConversationId.has_value());
    EXPECT_TRUE(overlay->bubble()->isVisible());
    EXPECT_FALSE(overlay->panel()->isVisible());
}

TEST_F(FloatingChatsTest, SeveralCurrentChatsOpenTheListAndMinimisingForgetsTheOpenChat) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("es")));
    const QString recent = QDateTime::currentDateTimeUtc().addSecs(-120).toString(Qt::ISODate);
    backend.on("GET", "/api/v1/conversations", [recent](const test::RecordedRequest& request) {
        if (request.queryValue("type") != "internal") return Answer::rawJson(R"({"data": []})");
        return Answer::rawJson(QStringLiteral(R"({"data": [
            {"id": "w1", "type": "project", "source": "widget_chat", "project_id": "p3", "unread_count": 0,
             "project": {"id": "p3", "title": "Patio", "client": {"id": "7", "name": "Camila Rojas"}}, "last_message_at": "%1"},
            {"id": "w2", "type": "project", "source": "widget_chat", "project_id": "p4", "unread_count": 0,
             "project": {"id": "p4", "title": "Cocina", "client": {"id": "8", "name": "Diego Paz"}}, "last_message_at": "%1"}]})")
                                   .arg(recent)
                                   .toUtf8());
    });
    backend.on("GET", "/api/v1/conversations/:id/messages", Answer::rawJson(R"({"data": []})"));
    backend.on("GET", "/api/v1/widget-blocks", Answer::rawJson(R"({"data": []})"));
    auto* root = new FloatingNewChatButton(*container, new QWidget);
    page.reset(root);
    root->resize(1280, 720);
    root->show();
    LiveChatOverlay* overlay = root->overlay();
    ASSERT_TRUE(test::waitUntil([&] { return overlay->bubble()->isVisible(); }, 5000));
    EXPECT_EQ(overlay->bubble()->content().title, "Chat en Vivo") << "nothing unread";
    EXPECT_TRUE(overlay->bubble()->badgeText().isEmpty());
    overlay->tapBubble();
    EXPECT_TRUE(overlay->panel()->showsList());
    shoot("live_chat_list_es");
    overlay->openChat(QStringLiteral("w2"));
    ASSERT_NE(overlay->panel()->chatView(), nullptr);
    EXPECT_TRUE(overlay->panel()->chatView()->offersBack()) << "the panel lists two chats";
    overlay->minimize();
    overlay->tapBubble();
    EXPECT_TRUE(overlay->panel()->showsList());
    EXPECT_FALSE(overlay->selectedChatId().has_value());

    // Dragging far keeps the bubble 10 from the right edge and under the top.
    overlay->minimize();
    overlay->dragBubble(5000, -5000);
    EXPECT_EQ(overlay->offsets(), (live_chat::BubbleOffsets{620, 10}));
}

TEST_F(FloatingChatsTest, TheModerationMenuOffersWhatFitsTheChatAndTheVisitor) {
    serveWebsiteChats(backend);
    backend.on("GET", "/api/v1/widget-blocks",
               Answer::rawJson(R"({"data": [{"id": "b1", "email": "camila@MAIL.test"}]})"));
    const auto chat = [](const char* json) { return Conversation::fromJson(Json::parse(json)); };
    using Choice = ModerationMenu::Choice;
    struct Case {
        const char* json;
        QList<Choice> choices;
    };
    const Case cases[] = {
        {R"({"id": "w1", "visitor_metadata": {"visitor_email": "Camila@Mail.test"}})",
         {Choice::close, Choice::unban}},
        {R"({"id": "w1", "archived_at": "2026-05-01T00:00:00Z", "visitor_metadata": {"visitor_email": "x@y.test"}})",
         {Choice::reopen, Choice::ban}},
        {R"({"id": "w1"})", {Choice::close}},
    };
    for (const Case& c : cases) {
        ModerationMenu menu(*container, chat(c.json));
        ASSERT_TRUE(
            test::waitUntil([&] { return container->read(widgetBlocksProvider()).hasValue(); }, 3000));
        EXPECT_EQ(menu.choices(), c.choices) << c.json;
    }
}

TEST_F(FloatingChatsTest, BanSendsOnlyTheAddressForABlankReasonAndClosesTheChat) {
    serveWebsiteChats(backend);
    backend.on("POST", "/api/v1/widget-blocks", Answer::rawJson(R"({"data": {"id": "b9"}})"));
    backend.on("POST", "/api/v1/conversations/w1/archive",
               Answer::rawJson(
                   R"({"data": {"conversation": {"id": "w1", "archived_at": "2026-05-04T10:00:00Z"}}})"));
    ModerationMenu::Hooks hooks;
    hooks.askBanReason = [](QWidget*, const QString&) -> QCoro::Task<std::optional<QString>> {
        co_return QStringLiteral("   ");
    };
    auto* menu = new ModerationMenu(
        *container,
        Conversation::fromJson(Json::parse(
            R"({"id": "w1", "archived_at": "2026-05-01T00:00:00Z", "visitor_metadata": {"visitor_email": "Spam@Bot.test"}})")),
        hooks);
    page.reset(menu);
    menu->run(ModerationMenu::Choice::ban);
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("POST", "/api/v1/conversations/w1/archive").size() == 1; }, 3000));
    const QList<test::RecordedRequest> blocks = backend.requestsTo("POST", "/api/v1/widget-blocks");
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].jsonObject(), QJsonObject({{"email", "spam@bot.test"}}));
}

TEST_F(FloatingChatsTest, UnbanFindsTheBlockWhateverItsCaseAndSendsNothingWhenItIsGone) {
    serveWebsiteChats(backend);
    backend.on("GET", "/api/v1/widget-blocks",
               Answer::rawJson(R"({"data": [{"id": "b0"}, {"id": "b1", "email": "CAMILA@mail.test"}]})"));
    backend.on("DELETE", "/api/v1/widget-blocks/:id", Answer::rawJson("{}"));
    const Conversation chat = Conversation::fromJson(
        Json::parse(R"({"id": "w1", "visitor_metadata": {"visitor_email": "camila@mail.test"}})"));
    auto* menu = new ModerationMenu(*container, chat);
    page.reset(menu);
    menu->run(ModerationMenu::Choice::unban);
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("DELETE", "/api/v1/widget-blocks/b1").size() == 1; }, 3000));

    // Someone else lifted it meanwhile, and a block without an id is never addressed.
    backend.on("GET", "/api/v1/widget-blocks",
               Answer::rawJson(R"({"data": [{"email": "camila@mail.test"}]})"));
    backend.clearRequests();
    menu->run(ModerationMenu::Choice::unban);
    ASSERT_TRUE(backend.waitForRequests(1, 3000));
    QTest::qWait(100);
    for (const test::RecordedRequest& request : backend.requests())
        EXPECT_NE(request.method, "DELETE") << request.path.toStdString();
}

TEST_F(FloatingChatsTest, TheJobChatWindowIsPlacedAndHeldInsideTheApplicationWindow) {
    using Window = FloatingProjectChatWindow;
    struct Case {
        const char* name;
        QSize app;
        QSize wished;
        std::optional<QPoint> position;
        QRect expected;
    };
    const Case cases[] = {
        {"first pop-out", {1280, 720}, {400, 560}, std::nullopt, {864, 144, 400, 560}},
        {"a low window cuts the height", {1280, 500}, {400, 560}, std::nullopt, {864, 0, 400, 484}},
        {"a narrow window cuts the width", {300, 720}, {400, 560}, std::nullopt, {0, 144, 284, 560}},
        {"dragged beyond the right edge", {1280, 720}, {400, 560}, QPoint(5000, 100), {880, 100, 400, 560}},
        {"dragged above the top", {1280, 720}, {400, 560}, QPoint(10, -300), {10, 0, 400, 560}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Window::geometryFor(c.app, c.wished, c.position), c.expected) << c.name;
    EXPECT_EQ(Window::geometryFor({1280, 720}, {400, 560}, QPoint(10, -300), 24).top(), 24);
    EXPECT_EQ(Window::resized({400, 560}, QPoint(-500, -500)), QSize(320, 420));
    EXPECT_EQ(Window::resized({400, 560}, QPoint(30, 40)), QSize(430, 600));
}

TEST_F(FloatingChatsTest, APoppedOutJobChatMinimisesToItsPillAndClosesOnSignOut) {
    backend.on("GET", "/api/v1/projects/p1/messages/unread-count",
               Answer::rawJson(R"({"data": {"client_count": 50, "team_count": 100, "count": 150}})"));
    backend.on("GET", "/api/v1/projects/p1/messages", Answer::rawJson(R"({"data": []})"));
    backend.on("POST", "/api/v1/projects/p1/messages/mark-read", Answer::rawJson("{}"));
    backend.on("GET", "/api/v1/projects/p1/typing", Answer::rawJson(R"({"data": {"is_typing": false}})"));
    auto* host = new FloatingProjectChatHost(*container, new QWidget);
    page.reset(host);
    host->resize(1280, 720);
    host->show();
    const auto floating = container->notifier(floatingProjectChatProvider);
    FloatingProjectChatRequest request;
    request.projectId = QStringLiteral("p1");
    request.title = QStringLiteral("Pool resurfacing");
    request.projectCode = QStringLiteral("P-1001");
    floating->open(request);
    ASSERT_TRUE(test::waitUntil([&] { return host->window() && host->window()->isVisible(); }, 3000));
    EXPECT_EQ(host->window()->geometry(), QRect(864, 144, 400, 560));
    EXPECT_EQ(host->window()->titleText(), "P-1001 · Pool resurfacing");
    ASSERT_TRUE(
        test::waitUntil([&] { return host->window()->panel()->teamChip()->badgeText() == "99+"; }, 3000));
    EXPECT_EQ(host->window()->panel()->clientChip()->badgeText(), "50");
    shoot("floating_job_chat");

    floating->minimize();
    ASSERT_TRUE(test::waitUntil([&] { return host->pill()->isVisible(); }, 2000));
    EXPECT_FALSE(host->window()->isVisible());
    EXPECT_EQ(host->pill()->label(), "P-1001");
    EXPECT_EQ(host->pill()->badgeText(), "99+");
    ProjectChatPanel* kept = host->window()->panel();
    floating->restore();
    ASSERT_TRUE(test::waitUntil([&] { return host->window()->isVisible(); }, 2000));
    EXPECT_EQ(host->window()->panel(), kept) << "the chat keeps its state while minimised";

    backend.on("POST", "/api/v1/auth/logout", Answer::rawJson("{}"));
    container->notifier(authProvider)->logout();
    ASSERT_TRUE(
        test::waitUntil([&] { return !container->read(floatingProjectChatProvider).has_value(); }, 3000));
    ASSERT_TRUE(
        test::waitUntil([&] { return !host->window()->isVisible() && !host->pill()->isVisible(); }, 2000));
}

TEST_F(FloatingChatsTest, SwitchingTheJobChatTabOpensTheClientChatAndReportsTheTab) {
    backend.on("GET", "/api/v1/projects/p1/messages/unread-count",
               Answer::rawJson(R"({"data": {"client_count": 1, "team_count": 0, "count": 1}})"));
    backend.on("GET", "/api/v1/projects/p1/messages", Answer::rawJson(R"({"data": []})"));
    backend.on("POST", "/api/v1/projects/p1/messages/mark-read", Answer::rawJson("{}"));
    backend.on("GET", "/api/v1/projects/p1/typing", Answer::rawJson(R"({"data": {"is_typing": false}})"));
    QList<int> reported;
    ProjectChatPanel::Params params;
    params.projectId = QStringLiteral("p1");
    params.title = QStringLiteral("Pool resurfacing");
    params.onTabChanged = [&reported](int tab) { reported << tab; };
    auto* panel = new ProjectChatPanel(*container, params);
    page.reset(panel);
    panel->resize(420, 600);
    panel->show();
    EXPECT_TRUE(panel->teamChip()->isSelected());
    panel->selectTab(0);
    EXPECT_TRUE(reported.isEmpty()) << "choosing the shown tab does nothing";
    panel->selectTab(1);
    EXPECT_EQ(reported, QList<int>({1}));
    EXPECT_TRUE(panel->clientChip()->isSelected());
    ASSERT_TRUE(test::waitUntil(
        [&] {
            for (const auto& request : backend.requestsTo("POST", "/api/v1/projects/p1/messages/mark-read"))
                if (request.jsonObject().value("is_internal") == QJsonValue(false)) return true;
            return false;
        },
        3000));
    EXPECT_EQ(ChatTabChip::countText(99), "99");
    EXPECT_EQ(ChatTabChip::countText(100), "99+");
}

TEST_F(FloatingChatsTest, ADeletedJobsChatIsReadOnly) {
    backend.on("GET", "/api/v1/projects/p1/messages", Answer::rawJson(R"({"data": []})"));
    backend.on("POST", "/api/v1/projects/p1/messages/mark-read", Answer::rawJson("{}"));
    backend.on("GET", "/api/v1/projects/p1/typing", Answer::rawJson(R"({"data": {"is_typing": false}})"));
    ChatScreen::Params params;
    params.thread = ChatScreen::Thread::jobTeam;
    params.conversationId = QStringLiteral("p1");
    params.conversationName = QStringLiteral("Pool resurfacing");
    params.isProjectDeleted = true;
    auto* chat = new ChatScreen(*container, params);
    page.reset(chat);
    chat->resize(500, 600);
    chat->show();
    EXPECT_FALSE(chat->input()->isVisible());
    const auto* notice = chat->findChild<QLabel*>(QStringLiteral("deletedProjectNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "This job was deleted. Chat is read-only.");
}

}  // namespace
}  // namespace hm
