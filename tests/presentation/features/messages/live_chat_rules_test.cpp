#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/live_chat_rules.h"
#include "presentation/features/messages/visitor_chips_strip.h"
#include "presentation/features/messages/visitor_info_sheet.h"

namespace hm {
namespace {

Conversation websiteChat(const char* json) {
    return Conversation::fromJson(Json::parse(json));
}

DateTime liveChatInstant(const char* iso) {
    return *DateTime::parseIso8601(QString::fromLatin1(iso));
}

class LiveChatRulesTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en"))); }
    const AppLocalizations& texts() const { return uiTexts(); }
};

TEST_F(LiveChatRulesTest, AChatIsCurrentWhileUnreadOrWithinTheLastHourAndNeverOnceArchived) {
    const DateTime now = liveChatInstant("2026-05-04T12:00:00Z");
    struct Case {
        const char* name;
        const char* json;
        bool active;
    };
    const Case cases[] = {
        {"unread, old", R"({"id": "1", "unread_count": 2, "last_message_at": "2026-05-01T09:00:00Z"})", true},
        {"archived with unread", R"({"id": "2", "unread_count": 5, "archived_at": "2026-05-04T11:59:00Z"})",
         false},
        {"60 min 59 s ago", R"({"id": "3", "last_message_at": "2026-05-04T10:59:01Z"})", true},
        {"61 min ago", R"({"id": "4", "last_message_at": "2026-05-04T10:59:00Z"})", false},
        {"in the future", R"({"id": "5", "last_message_at": "2026-05-04T13:00:00Z"})", true},
        {"no activity, nothing unread", R"({"id": "6"})", false},
        {"only the newest message's time",
         R"({"id": "7", "latest_message": {"id": "m", "conversation_id": "7", "content": "hi", "created_at": "2026-05-04T11:30:00Z"}})",
         true},
    };
    for (const Case& c : cases) EXPECT_EQ(live_chat::isActive(websiteChat(c.json), now), c.active) << c.name;

    // The archived chat is hidden yet its 5 count towards the badge of another chat's bubble.
    const QList<Conversation> chats{websiteChat(cases[1].json), websiteChat(cases[2].json)};
    EXPECT_EQ(live_chat::activeChats(chats, now).size(), 1);
    EXPECT_EQ(live_chat::totalUnread(chats), 5);
}

TEST_F(LiveChatRulesTest, NamesAndContextLinesFallBackInOrder) {
    struct Case {
        const char* json;
        QString name;
        std::optional<QString> context;
    };
    const Case cases[] = {
        {R"({"id": "1", "project": {"id": "3", "title": "Deck", "client": {"id": "7", "name": "Camila", "display_name": "Camila R."}},
             "latest_message": {"id": "m", "conversation_id": "1", "content": "  Is Friday ok?"}})",
         "Camila R.", QStringLiteral("  Is Friday ok?")},
        {R"({"id": "2", "project": {"id": "3", "title": "Deck", "client": {"id": "7", "name": " "}},
             "visitor_metadata": {"page_title": "Pricing", "page_url": "https://acme.test/pricing"}})",
         "Deck", QStringLiteral("Pricing")},
        {R"({"id": "3", "visitor_metadata": {"visitor_name": "Joe", "page_url": "https://acme.test/services/decks"}})",
         "Joe", QStringLiteral("acme.test")},
        {R"({"id": "4", "visitor_metadata": {"page_url": "not a url at all %%"}})", "Live Chat",
         QStringLiteral("not a url at all %%")},
        {R"({"id": "5", "visitor_metadata": {"page_url": 42, "page_title": "   "}})", "Live Chat",
         std::nullopt},
    };
    for (const Case& c : cases) {
        const Conversation chat = websiteChat(c.json);
        EXPECT_EQ(live_chat::displayName(chat, texts()), c.name) << c.json;
        EXPECT_EQ(live_chat::contextLine(chat), c.context) << c.json;
    }
    EXPECT_EQ(live_chat::bubbleTitle(0, 3, texts()), "Live Chat");
    EXPECT_EQ(live_chat::bubbleTitle(2, 1, texts()), "New live chat");
    EXPECT_EQ(live_chat::bubbleTitle(4, 3, texts()), "3 new live chats");
}

TEST_F(LiveChatRulesTest, AVisitorsPageOpensOnlyAsAWebPage) {
    struct Case {
        std::optional<QString> address;
        std::optional<QString> label;
        bool opens;
    };
    const Case cases[] = {
        {QStringLiteral("https://acme.test/"), QStringLiteral("acme.test"), true},
        {QStringLiteral("https://acme.test"), QStringLiteral("acme.test"), true},
        {QStringLiteral("http://acme.test/decks?utm=ad"), QStringLiteral("acme.test/decks"), true},
        {QStringLiteral("javascript:alert(1)"), std::nullopt, false},
        {QStringLiteral("file:///etc/passwd"), std::nullopt, false},
        {QStringLiteral("ftp://files.acme.test/x"), QStringLiteral("files.acme.test/x"), false},
        {QStringLiteral("smb://acme.test/share"), QStringLiteral("acme.test/share"), false},
        {QStringLiteral("http://bad host/%zz"), QStringLiteral("http://bad host/%zz"), false},
        {QString(), std::nullopt, false},
        {std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::string shown = c.address.value_or(QStringLiteral("<none>")).toStdString();
        EXPECT_EQ(live_chat::pageLabel(c.address), c.label) << shown;
        const std::optional<QUrl> target = live_chat::openablePage(c.address);
        EXPECT_EQ(target.has_value(), c.opens) << shown;
        if (target) {
            EXPECT_TRUE(target->scheme() == "http" || target->scheme() == "https") << shown;
        }
    }
}

TEST_F(LiveChatRulesTest, TheBubbleStaysInsideTheWindowAndThePanelFitsIt) {
    const QSize window(1280, 720);
    struct Drag {
        double dx, dy;
        live_chat::BubbleOffsets expected;
    };
    const Drag drags[] = {
        {-40, -30, {180, 56}},      // up and to the left
        {5000, 0, {150, 10}},       // far right: 10 from the right edge
        {0, -5000, {620, 16}},      // far up: window height less 100
        {-5000, 5000, {10, 1210}},  // far left and down
    };
    for (const Drag& drag : drags)
        EXPECT_EQ(live_chat::dragBubble({}, drag.dx, drag.dy, window), drag.expected)
            << drag.dx << "," << drag.dy;

    EXPECT_EQ(live_chat::panelGeometry(QSize(1280, 720)), QRect(912, 172, 360, 540));
    EXPECT_EQ(live_chat::panelGeometry(QSize(380, 500)).width(), 364);
    EXPECT_EQ(live_chat::panelGeometry(QSize(380, 500)).height(), 476);
}

TEST_F(LiveChatRulesTest, OnlyAVisitorsNewMessageInAKnownChatRings) {
    const auto list = [](std::initializer_list<std::tuple<const char*, const char*, bool>> chats) {
        QList<Conversation> out;
        for (const auto& [id, message, mine] : chats) {
            Conversation chat;
            chat.id = QString::fromLatin1(id);
            if (message) {
                Message latest;
                latest.id = QString::fromLatin1(message);
                latest.isMine = mine;
                chat.latestMessage = latest;
            }
            out.append(chat);
        }
        return out;
    };
    live_chat::ChimeTracker tracker;
    EXPECT_FALSE(tracker.update(list({{"a", "m1", false}, {"b", nullptr, false}})))
        << "first list after start";
    EXPECT_FALSE(tracker.update(list({{"a", "m1", false}}))) << "nothing new";
    EXPECT_FALSE(tracker.update(list({{"a", "m2", true}}))) << "the company's own message";
    EXPECT_FALSE(tracker.update(list({{"a", "m2", true}, {"c", "m9", false}})))
        << "a chat seen for the first time";
    EXPECT_TRUE(tracker.update(list({{"a", "m3", false}, {"c", "m10", false}})))
        << "two visitors wrote: one chime";
    EXPECT_FALSE(tracker.update(list({{"c", "m10", false}})));
    EXPECT_FALSE(tracker.update(list({{"a", "m4", false}, {"c", "m10", false}})))
        << "a chat that left is forgotten";
}

TEST_F(LiveChatRulesTest, VisitorChipsOpenOnlyMailPhoneAndWebAddresses) {
    const Conversation chat = websiteChat(R"({"id": "5", "source": "widget_chat",
        "project": {"id": "3", "title": "Deck", "client": {"id": "7", "email": "camila@mail.test", "phone": "(512) 555-0199"}},
        "visitor_metadata": {"page_url": "https://acme.test/services/decks", "referrer": "https://search.test/", "locale": "pt-br"}})");
    const QList<VisitorChipsStrip::Chip> chips = VisitorChipsStrip::chipsFor(chat);
    ASSERT_EQ(chips.size(), 4);
    EXPECT_EQ(chips[0].label, "camila@mail.test");
    EXPECT_EQ(chips[0].target->scheme(), "mailto");
    EXPECT_EQ(chips[1].target->scheme(), "tel");
    EXPECT_EQ(chips[2].label, "acme.test/services/decks");
    EXPECT_EQ(chips[2].target->scheme(), "https");
    EXPECT_EQ(chips[3].label, "PT-BR");
    EXPECT_FALSE(chips[3].target.has_value());

    const Conversation hostile = websiteChat(R"json({"id": "6", "source": "widget_chat",
        "visitor_metadata": {"page_url": "javascript:fetch('//evil.test')", "locale": "en"}})json");
    const QList<VisitorChipsStrip::Chip> safe = VisitorChipsStrip::chipsFor(hostile);
    ASSERT_EQ(safe.size(), 1);
    EXPECT_EQ(safe[0].label, "EN");

    const Conversation referrerOnly =
        websiteChat(R"({"id": "7", "visitor_metadata": {"referrer": "https://search.test/"}})");
    EXPECT_TRUE(VisitorChipsStrip::chipsFor(referrerOnly).isEmpty());
    EXPECT_TRUE(VisitorChipsStrip::chipsFor(websiteChat(R"({"id": "8"})")).isEmpty());
}

TEST_F(LiveChatRulesTest, TheVisitorSheetListsWhatIsKnownInOrder) {
    const Conversation full = websiteChat(R"({"id": "5", "visitor_metadata": {
        "visitor_email": "v@mail.test", "page_title": "Pricing", "page_url": "https://acme.test/p",
        "referrer": " ", "locale": "es", "timezone": "America/Chicago", "screen": "1920x1080", "ip": "10.0.0.1"}})");
    QStringList labels;
    for (const auto& [label, value] : VisitorInfoSheet::rowsFor(full, texts())) labels << label;
    EXPECT_EQ(labels, QStringList({"Email", "Page", "URL", "Language", "Timezone", "Screen"}));
    EXPECT_TRUE(
        VisitorInfoSheet::rowsFor(websiteChat(R"({"id": "6", "visitor_metadata": {}})"), texts()).isEmpty());
}

}  // namespace
}  // namespace hm
