#include "billing_fixture.h"

#include "data/state/billing/billing_state.h"
#include "data/state/billing/invoice_list_search_notifier.h"
#include "data/state/billing/invoices_filter_notifier.h"
#include "data/state/billing/invoices_state.h"
#include "data/state/billing/payments_state.h"
#include "data/state/billing/pending_invoice_deletions_notifier.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/record_ids.h"

namespace hm {
namespace {

using test::idsOf;

using test::Answer;

class BillingHoldersTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/invoices", Answer::json(test::invoicePage({"1", "2", "3"})));
        backend->on("GET", "/api/v1/invoices/stats",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"total", 300}}}}));
    }
    static InvoiceListQuery companyWide() { return InvoiceListQuery(); }
    static InvoiceListQuery ofClient() {
        InvoiceListQuery key;
        key.clientId = QStringLiteral("c1");
        return key;
    }
};

TEST_F(BillingHoldersTest, PendingDeletionsHideInvoicesFromEveryListWhileTheBackendStillHasThem) {
    EXPECT_EQ(idsOf(settled(invoicesProvider(companyWide())).value()), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(idsOf(settled(invoicesProvider(ofClient())).value()).size(), 3);
    auto pending = container->notifier(pendingInvoiceDeletionsProvider);

    backend->clearRequests();
    pending->unmark(QStringLiteral("9"));
    QTest::qWait(50);
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices"), 0) << "unmarking an unknown id reloads nothing";

    pending->mark(QStringLiteral("2"));
    pending->mark(QStringLiteral("9"));
    EXPECT_EQ(idsOf(settled(invoicesProvider(companyWide())).value()), (QStringList{"1", "3"}));
    EXPECT_EQ(idsOf(settled(invoicesProvider(ofClient())).value()), (QStringList{"1", "3"}));

    backend->clearRequests();
    pending->mark(QStringLiteral("2"));
    EXPECT_TRUE(backend->waitForRequests(2)) << "marking again still reloads both lists";
}

TEST_F(BillingHoldersTest, OnlyTheCompanyWideListSendsTheBackendSearch) {
    settled(invoicesProvider(companyWide()));
    settled(invoicesProvider(ofClient()));
    backend->clearRequests();
    container->notifier(invoiceListSearchProvider)->set(QStringLiteral("pool"));
    settled(invoicesProvider(companyWide()));
    QTest::qWait(50);
    const QList<test::RecordedRequest> requests = backend->requestsTo("GET", "/api/v1/invoices");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().queryValue(QStringLiteral("search")), QStringLiteral("pool"));
    EXPECT_FALSE(requests.first().hasQuery(QStringLiteral("client_id")));
}

TEST_F(BillingHoldersTest, FiguresReloadOnlyWhenThePeriodOrSalespersonChanges) {
    EXPECT_DOUBLE_EQ(settled(invoiceStatsProvider).value()->at("total").get<double>(), 300);
    auto filter = container->notifier(invoicesFilterProvider);
    backend->clearRequests();
    filter->setSearch(QStringLiteral("x"));
    filter->setAmountRange(10, 20);
    filter->setSortBy(InvoicesSortBy::amount);
    QTest::qWait(50);
    settled(invoiceStatsProvider);
    EXPECT_EQ(requestCount("GET", "/api/v1/invoices/stats"), 0);

    filter->setDateRange(DateTime::local(2026, 3, 1), std::nullopt);
    settled(invoiceStatsProvider);
    ASSERT_EQ(requestCount("GET", "/api/v1/invoices/stats"), 1);
    EXPECT_EQ(lastTo("GET", "/api/v1/invoices/stats").queryValue(QStringLiteral("date_from")),
              QStringLiteral("2026-03-01"));
}

TEST_F(BillingHoldersTest, ARefusalReadsAsNoPaymentsOnlyForAJobOrAClient) {
    backend->on("GET", "/api/v1/payments", Answer::error(403, QStringLiteral("Forbidden")));
    const auto job = settled(projectPaymentsProvider(QStringLiteral("p1")));
    EXPECT_FALSE(job.hasError());
    EXPECT_TRUE(job.value().isEmpty());
    const auto client = settled(clientPaymentsProvider(QStringLiteral("c1")));
    EXPECT_FALSE(client.hasError());
    EXPECT_TRUE(settled(paymentsProvider(PaymentListQuery())).hasError());

    backend->on("GET", "/api/v1/payments", Answer::error(500, QStringLiteral("Down")));
    container->invalidate(projectPaymentsProvider(QStringLiteral("p1")));
    EXPECT_TRUE(settled(projectPaymentsProvider(QStringLiteral("p1"))).hasError());
}

TEST_F(BillingHoldersTest, ThePaymentListReadsFurtherPagesOnRequest) {
    QJsonArray full;
    for (int i = 1; i <= Payments::kPageSize; ++i) full.append(test::paymentJson(QString::number(i)));
    backend->on("GET", "/api/v1/payments", [full](const test::RecordedRequest& request) {
        if (request.queryValue(QStringLiteral("page")) == u"1")
            return Answer::json(QJsonObject{{"data", full}});
        return Answer::json(QJsonObject{{"data", QJsonArray{test::paymentJson(QStringLiteral("last"))}}});
    });
    const PaymentListQuery key;
    EXPECT_EQ(settled(paymentsProvider(key)).value().size(), Payments::kPageSize);
    auto payments = container->notifier(paymentsProvider(key));
    EXPECT_TRUE(payments->hasMore());
    QCoro::waitFor(payments->loadMore());
    EXPECT_EQ(container->read(paymentsProvider(key)).value().size(), Payments::kPageSize + 1);
    EXPECT_FALSE(payments->hasMore());
    EXPECT_EQ(lastTo("GET", "/api/v1/payments").queryValue(QStringLiteral("per_page")), QStringLiteral("50"));
}

TEST_F(BillingHoldersTest, ACappedInvoiceListSaysSo) {
    QJsonObject page = test::invoicePage({"1"});
    page["meta"] = QJsonObject{{"current_page", 1}, {"last_page", 60}};
    backend->on("GET", "/api/v1/invoices", Answer::json(page));
    EXPECT_EQ(settled(invoicesProvider(companyWide())).value().size(), 50);
    EXPECT_TRUE(container->notifier(invoicesProvider(companyWide()))->capped());
}

}  // namespace
}  // namespace hm
