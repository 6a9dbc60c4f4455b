#include <gtest/gtest.h>

#include <QTest>

#include "core/services/badge_service.h"
#include "core/services/firebase_service.h"
#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/provider_container.h"
#include "service_test_helpers.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

TEST(BadgeTest, FigureCountsMissingValuesAsZero) {
    using V = state::AsyncValue<int>;
    EXPECT_EQ(badgeFigure(V::data(3), V::data(2)), 5);
    EXPECT_EQ(badgeFigure(V::loading(), V::data(2)), 2);
    EXPECT_EQ(badgeFigure(V::error(std::runtime_error("x")), V::loading()), 0);
    EXPECT_EQ(badgeFigure(V::loading().copyWithPrevious(V::data(4)), V::data(1)), 5);
}

TEST(BadgeTest, TheSyncHolderFollowsBothCounts) {
    state::FutureProvider<int> messages([](state::Ref&) -> QCoro::Task<int> { co_return 3; });
    state::FutureProvider<int> notifications([](state::Ref&) -> QCoro::Task<int> { co_return 2; });
    const auto badge = makeBadgeSyncProvider(messages, notifications);
    state::ProviderContainer container;
    auto subscription = container.listen(badge, [](int) {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return container.read(badge) == 5; }, 2000));
    auto service = container.read(badgeServiceProvider);
    EXPECT_EQ(test::runVoidTask(service->initialize()), std::nullopt);
    EXPECT_EQ(test::runVoidTask(service->removeBadge()), std::nullopt);
    EXPECT_FALSE(service->isSupported());
}

TEST(AnalyticsTest, TracesLogTheirDurationAndAttributionIsFresh) {
    test::ConsoleLines console;
    PerformanceTrace never = FirebaseService::createTrace("never_started");
    never.stop();
    EXPECT_EQ(console.lines, QStringList{"Trace finalizada: never_started (0ms)"});
    PerformanceTrace trace = FirebaseService::createTrace("upload");
    trace.start();
    trace.stop();
    EXPECT_EQ(console.lines.value(1), "Trace iniciada: upload");

    QVariantMap first = GtagService::signupSource();
    first.insert("platform", "changed");
    EXPECT_EQ(GtagService::signupSource(), (QVariantMap{{"platform", "windows"}}));
    FirebaseService::logEvent("company_created", {{"method", "company_edit"}});
    FirebaseService::logQualifyLead("design");
    EXPECT_EQ(siteGaClientId(), std::nullopt);
}

}  // namespace
}  // namespace hm
