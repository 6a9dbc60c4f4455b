#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <memory>

#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/repositories/connected_calendar_state.h"
#include "data/repositories/current_company_id_state.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"

namespace hm {
namespace {

using test::Answer;

template <class Predicate>
bool waitUntil(Predicate done, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// The holders read the build's backend address, so the fake backend stands at that address.
class ConnectedCalendarStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecureStorageService::instance().setBackend(std::make_shared<test::InMemorySecureStoreForTests>());
        const QUrl url(QStringLiteral(HM_BACKEND_URL));
        backend = std::make_unique<test::FakeBackend>(QHostAddress::LocalHost, quint16(url.port()));
        if (!backend->isListening())
            GTEST_SKIP() << "backend port busy: " << backend->errorString().toStdString();
        backend->on("GET", "/api/v1/google-calendar/events",
                    Answer::rawJson(R"({"data": {"events": [{"id": "e1", "summary": "Site visit"}]}})"));
        backend->on("GET", "/api/v1/google-calendar/calendars",
                    Answer::rawJson(R"({"data": {"accounts": []}})"));
    }
    void connected(bool on) {
        backend->on("GET", "/api/v1/google-calendar/status",
                    Answer::rawJson(on ? R"({"data": {"connected": true, "accounts": []}})"
                                       : R"({"data": {"connected": false, "accounts": []}})"));
    }
    template <class P>
    auto settled(state::ProviderContainer& container, const P& provider) {
        waitUntil([&] { return !container.read(provider).isLoading(); });
        return container.read(provider);
    }
    int eventRequests() const { return backend->requestsTo("GET", "/api/v1/google-calendar/events").size(); }

    std::unique_ptr<test::FakeBackend> backend;
};

TEST_F(ConnectedCalendarStateTest, RangesLoadOnlyWhileConnectedAndShareOneLoadPerRange) {
    const GoogleCalendarEventRange week{QStringLiteral("2026-03-02"), QStringLiteral("2026-03-08")};
    const GoogleCalendarEventRange month{QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31")};
    const struct {
        const char* what;
        bool connected;
        int eventRequests;
        size_t events;
    } cases[] = {
        {"not connected", false, 0, 0},
        {"connected", true, 2, 1},
    };
    for (const auto& c : cases) {
        backend->clearRequests();
        connected(c.connected);
        state::ProviderContainer container;
        auto keepWeek = container.listen(googleCalendarEventsProvider()(week), [](const auto&) {});
        auto keepWeekAgain = container.listen(googleCalendarEventsProvider()(week), [](const auto&) {});
        auto keepMonth = container.listen(googleCalendarEventsProvider()(month), [](const auto&) {});
        const auto weekEvents = settled(container, googleCalendarEventsProvider()(week));
        const auto monthEvents = settled(container, googleCalendarEventsProvider()(month));
        ASSERT_TRUE(weekEvents.hasValue()) << c.what;
        ASSERT_TRUE(monthEvents.hasValue()) << c.what;
        EXPECT_EQ(weekEvents.value().size(), c.events) << c.what;
        EXPECT_EQ(eventRequests(), c.eventRequests) << c.what;
        EXPECT_EQ(backend->requestsTo("GET", "/api/v1/google-calendar/status").size(), 1) << c.what;
    }
}

TEST_F(ConnectedCalendarStateTest, AStatusErrorIsTheErrorOfEveryRange) {
    backend->on("GET", "/api/v1/google-calendar/status", Answer::error(500, QStringLiteral("down")));
    state::ProviderContainer container;
    const GoogleCalendarEventRange day{QStringLiteral("2026-03-02"), QStringLiteral("2026-03-02")};
    auto keep = container.listen(googleCalendarEventsProvider()(day), [](const auto&) {});
    const auto events = settled(container, googleCalendarEventsProvider()(day));
    EXPECT_TRUE(events.hasError());
    EXPECT_EQ(eventRequests(), 0);
}

// Without a company nothing carries a company id; with one, every request does.
TEST_F(ConnectedCalendarStateTest, TheCurrentCompanyIdGoesWithEveryRequest) {
    connected(true);
    state::ProviderContainer container;
    auto keep = container.listen(googleCalendarsProvider(), [](const auto&) {});
    settled(container, googleCalendarsProvider());
    EXPECT_FALSE(backend->lastRequest().rawQuery.contains("company_id"));

    container.notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("c9"));
    waitUntil([&] { return backend->requestsTo("GET", "/api/v1/google-calendar/calendars").size() == 2; });
    settled(container, googleCalendarsProvider());
    EXPECT_EQ(backend->lastRequest().rawQuery, QByteArray("company_id=c9"));
}

}  // namespace
}  // namespace hm
