#include <gtest/gtest.h>

#include <QTest>

#include "core/network/api_mutation_events.h"
#include "core/services/billing_freshness_service.h"
#include "core/state/provider_container.h"

namespace hm {
namespace {

TEST(BillingFreshnessTest, MoneyPaths) {
    for (const char* path : {"/quotes/1/accept", "/invoices", "/projects/2/record-deposit",
                             "/payments/3/refund", "/x/deposit", "/orders/9", "/payment-plans/1"})
        EXPECT_TRUE(BillingFreshnessService::isMoneyPath(path)) << path;
    for (const char* path : {"/clients/4/address", "/quote", "/settings/billing"})
        EXPECT_FALSE(BillingFreshnessService::isMoneyPath(path)) << path;
}

TEST(BillingFreshnessTest, ABurstOfMoneyChangesGivesOneRefreshInOrder) {
    state::ProviderContainer container;
    QStringList invalidated;
    BillingFreshnessService service(container,
                                    {[&](state::ProviderContainer&) { invalidated << "quotes"; },
                                     [&](state::ProviderContainer&) { invalidated << "invoices"; }});
    service.start();
    service.start();  // listening twice would refresh twice
    ApiMutationEvents::emitPath("/invoices");
    QTest::qWait(100);
    ApiMutationEvents::emitPath("/payments/7");
    ApiMutationEvents::emitPath("/clients/1");
    QTest::qWait(250);
    EXPECT_TRUE(invalidated.isEmpty());  // 300 ms after the second change, not the first
    ASSERT_TRUE(QTest::qWaitFor([&] { return !invalidated.isEmpty(); }, 2000));
    QTest::qWait(350);
    EXPECT_EQ(invalidated, (QStringList{"quotes", "invoices"}));
}

TEST(BillingFreshnessTest, DisposeCancelsAPendingRefresh) {
    state::ProviderContainer container;
    int refreshes = 0;
    BillingFreshnessService service(container, {[&](state::ProviderContainer&) { ++refreshes; }});
    service.start();
    ApiMutationEvents::emitPath("/quotes/1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.isRefreshPending(); }, 1000));
    service.dispose();
    ApiMutationEvents::emitPath("/quotes/2");
    QTest::qWait(450);
    EXPECT_EQ(refreshes, 0);
}

}  // namespace
}  // namespace hm
