#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/auth/auth_session.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/features/crew_time/time_off_screen.h"
#include "presentation/features/crew_time/time_off_state.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

TEST(TimeOffTextTest, HoursAndRanges) {
    struct Case {
        const char* json;
        const char* hours;
    };
    const Case cases[] = {{"null", "0"}, {"16", "16"},    {"7.5", "7.5"},
                          {"8.0", "8"},  {"7.25", "7.3"}, {"\"x\"", "0"}};
    for (const Case& c : cases) {
        const Json value = Json::parse(c.json);
        EXPECT_EQ(time_off_text::hours(&value), QString::fromLatin1(c.hours)) << c.json;
    }
    EXPECT_EQ(time_off_text::hours(nullptr), "0");
    const Json day = "2026-03-05";
    const Json later = "2026-03-09T00:00:00Z";
    const Json odd = "next week";
    EXPECT_EQ(time_off_text::range(&day, &day, QStringLiteral("en")), "Mar 5");
    EXPECT_EQ(time_off_text::range(&day, &later, QStringLiteral("en")), QString::fromUtf8("Mar 5 – Mar 9"));
    EXPECT_EQ(time_off_text::range(&odd, &day, QStringLiteral("en")), QString::fromUtf8("next week – Mar 5"));
}

class TimeOffScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        SecureStorageService::instance().setBackend(store);
        setBackendBaseUrl(backend.apiUrl());
        backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"settings": {}})"));
        backend.on("GET", "/api/v1/time-off/balance",
                   Answer::rawJson(
                       R"({"data": {"allowance_hours": 80, "remaining_hours": 72.5, "used_hours": 7.5}})"));
        backend.on("GET", "/api/v1/time-off", Answer::rawJson(R"({"data": [
            {"id": "1", "user_id": 7, "user_name": "Ana", "type": "pto", "hours": 16, "start_date": "2026-03-05",
             "end_date": "2026-03-06", "status": "pending"},
            {"id": "2", "user_id": "9", "user_name": "Bo", "type": "sick", "hours": null, "start_date": "2026-03-09",
             "end_date": "2026-03-09", "status": "pending", "note": "Flu"},
            {"id": "3", "user_id": 7, "user_name": "Ana", "type": "unpaid", "hours": 8, "start_date": "2026-02-01",
             "end_date": "2026-02-01", "status": "approved"}]})"));
    }
    void TearDown() override {
        screen.reset();
        if (container) container->dispose();
        AuthNotifier::setSessionSink({});
        setBackendBaseUrl(std::nullopt);
    }
    void signIn(const char* role) {
        backend.on(
            "GET", "/api/v1/auth/user",
            Answer::rawJson(QByteArray(R"({"user": {"id": 7, "name": "Ana", "email": "a@b.test", "company":
                       {"id": 3, "name": "Acme", "user_role": ")") +
                            role + R"("}}})"));
        store->values = {{QStringLiteral("auth_token"), QStringLiteral("t")}};
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        ASSERT_TRUE(test::waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
        screen =
            std::make_unique<TimeOffScreen>(*container, [this](QWidget*, QDate, QDate) { return picked; });
        screen->resize(700, 800);
        screen->show();
        ASSERT_TRUE(test::waitUntil([this] { return named("tc-timeoff-1") != nullptr; }, 5000));
    }
    // The shown widget of that name: a list that was just drawn again still holds the old, hidden one.
    QWidget* named(const char* name) const {
        for (QWidget* widget : screen->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (widget->isVisible()) return widget;
        return nullptr;
    }

    test::FakeBackend backend;
    std::shared_ptr<test::InMemorySecureStoreForTests> store =
        std::make_shared<test::InMemorySecureStoreForTests>();
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<TimeOffScreen> screen;
    std::optional<std::pair<QDate, QDate>> picked;
};

TEST_F(TimeOffScreenTest, AManagerDecidesOncePerAnswerAndTheRequesterCancels) {
    signIn("owner");
    EXPECT_EQ(static_cast<QLabel*>(named("tc-timeoff-balance"))->text(), "PTO left: 72.5 of 80 h");
    EXPECT_TRUE(test::findByText(named("tc-timeoff-2"), QStringLiteral("Bo · Sick · 0 h")));
    EXPECT_TRUE(test::findByText(named("tc-timeoff-1"), QString::fromUtf8("Mar 5 – Mar 6 · Pending")));
    EXPECT_TRUE(named("tc-timeoff-approve-1") && named("tc-timeoff-cancel-1")) << "a manager's own request";
    EXPECT_TRUE(named("tc-timeoff-approve-2") && !named("tc-timeoff-cancel-2"));
    EXPECT_FALSE(named("tc-timeoff-approve-3")) << "decided requests have no buttons";

    backend.on("PATCH", "/api/v1/time-off/2/decide", Answer::rawJson(R"({"data": {}})").withDelay(300));
    ASSERT_TRUE(test::click(named("tc-timeoff-approve-2")));
    ASSERT_TRUE(test::waitUntil(
        [&] { return named("tc-timeoff-approve-2") && !named("tc-timeoff-approve-2")->isEnabled(); }, 2000))
        << "the request's buttons lock while the answer is on its way";
    EXPECT_FALSE(test::click(named("tc-timeoff-deny-2")));
    ASSERT_TRUE(
        test::waitUntil([&] { return backend.requestsTo("GET", "/api/v1/time-off").size() == 2; }, 5000));
    const auto decisions = backend.requestsTo("PATCH", "/api/v1/time-off/2/decide");
    ASSERT_EQ(decisions.size(), 1);
    EXPECT_EQ(Json::parse(decisions[0].body.toStdString()), Json::parse(R"({"status": "approved"})"));
}

TEST_F(TimeOffScreenTest, AMemberOnlyCancelsTheirOwnAndAFailureKeepsTheList) {
    signIn("member");
    EXPECT_FALSE(named("tc-timeoff-approve-1"));
    ASSERT_TRUE(named("tc-timeoff-cancel-1"));
    EXPECT_FALSE(named("tc-timeoff-cancel-2"));
    backend.on("DELETE", "/api/v1/time-off/1", Answer::error(422, QStringLiteral("Too late")));
    ASSERT_TRUE(test::click(named("tc-timeoff-cancel-1")));
    ASSERT_TRUE(test::waitUntil(
        [&] { return backend.requestsTo("DELETE", "/api/v1/time-off/1").size() == 1; }, 5000));
    ASSERT_TRUE(test::waitUntil(
        [&] { return named("tc-timeoff-cancel-1") && named("tc-timeoff-cancel-1")->isEnabled(); }, 5000));
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/time-off").size(), 1) << "nothing reloads after a failure";
}

TEST_F(TimeOffScreenTest, TheSheetSendsOnlyWhatWasGiven) {
    signIn("member");
    struct Case {
        const char* hours;
        const char* note;
        const char* body;
    };
    const Case cases[] = {
        {"abc", "", R"({"type": "pto", "start_date": "2026-03-05", "end_date": "2026-03-06"})"},
        {" 12 ", "  Trip ",
         R"({"type": "pto", "start_date": "2026-03-05", "end_date": "2026-03-06", "hours": 12.0, "note": "Trip"})"},
    };
    backend.on("POST", "/api/v1/time-off", Answer::rawJson(R"({"data": {}})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        picked.reset();
        screen->openRequestSheet();
        QWidget* send = nullptr;
        ASSERT_TRUE(test::waitUntil(
            [&] {
                for (QPushButton* button :
                     screen->findChildren<QPushButton*>(QStringLiteral("tc-timeoff-send")))
                    if (button->isVisible()) send = button;
                return send != nullptr;
            },
            3000));
        EXPECT_FALSE(send->isEnabled()) << "no days picked yet";
        QWidget* sheet = send->parentWidget();
        picked = std::make_pair(QDate(2026, 3, 5), QDate(2026, 3, 6));
        ASSERT_TRUE(test::click(test::findByName(sheet, QStringLiteral("tc-timeoff-dates"))));
        ASSERT_TRUE(send->isEnabled());
        test::typeText(test::findByName(sheet, QStringLiteral("tc-timeoff-hours")),
                       QString::fromLatin1(c.hours));
        test::typeText(test::findByName(sheet, QStringLiteral("tc-timeoff-note")),
                       QString::fromLatin1(c.note));
        const int before = int(backend.requestsTo("POST", "/api/v1/time-off").size());
        ASSERT_TRUE(test::click(send));
        ASSERT_TRUE(test::waitUntil(
            [&] { return backend.requestsTo("POST", "/api/v1/time-off").size() == before + 1; }, 5000));
        EXPECT_EQ(Json::parse(backend.requestsTo("POST", "/api/v1/time-off").last().body.toStdString()),
                  Json::parse(c.body));
        QTest::qWait(100);
    }
}

}  // namespace
}  // namespace hm
