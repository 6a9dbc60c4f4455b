#include <gtest/gtest.h>

#include "core/utils/locale_header_cache.h"
#include "data/datasources/crm_datasource.h"
#include "data/datasources/datasource_test_support.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_approval_history.h"

namespace hm::test {
namespace {

constexpr const char* kQuote = R"({"id": "q1", "company_id": "co"})";

TEST(CrmSalesTest, Requests) {
    ClientFixture f;
    LocaleHeaderCache::setLocale(QStringLiteral("pt_BR"));
    const auto s = std::make_shared<CrmDataSource>(f.api);
    QuoteSendOptions bare;
    bare.customMessage = QStringLiteral("   ");
    bare.sendPdf = true;
    QuoteSendOptions full;
    full.cc = {"a@x.com"};
    full.customMessage = QStringLiteral(" Hi ");
    full.email = QStringLiteral("c@x.com");
    full.formDocumentIds = {"d1"};
    full.sendAsAlternative = true;
    QuoteAcceptOptions accept;
    accept.skipNotifyTeam = true;
    accept.paymentAction = QStringLiteral("refund");
    ManualQuoteDeposit deposit{
        QStringLiteral("q1"), 250.0, QStringLiteral("cash"), QDate(2025, 4, 1), false, {}, {}};
    OrderFromQuoteOptions order;
    order.paymentTerms = QStringLiteral("net_30");

    // clang-format off
    const std::vector<CallCase> rows = {
        {"submit without comment", ignoring<Quote>([=] { return s->submitQuoteForApproval(QStringLiteral("q1")); }),
         "POST", "/api/v1/quotes/q1/submit-for-approval", "", "{}"},
        {"submit with approver", ignoring<Quote>([=] { return s->submitQuoteForApproval(QStringLiteral("q1"), QStringLiteral("7"), QStringLiteral("ok?")); }),
         "POST", "/api/v1/quotes/q1/submit-for-approval", "", R"({"comment": "ok?", "approver_id": "7"})"},
        {"approve without comment", ignoring<Quote>([=] { return s->approveQuote(QStringLiteral("q1")); }),
         "POST", "/api/v1/quotes/q1/approve", "", "{}"},
        {"reject", ignoring<Quote>([=] { return s->rejectQuote(QStringLiteral("q1"), QString()); }),
         "POST", "/api/v1/quotes/q1/reject", "", R"({"comment": ""})"},
        {"email preview", ignoring<Json>([=] { return s->quoteEmailPreview(QStringLiteral("q1"), QStringLiteral("approval_request"), QStringLiteral("7"), std::nullopt, std::nullopt, false); }),
         "POST", "/api/v1/quotes/q1/email-preview", "", R"({"type": "approval_request", "approver_id": "7", "send_pdf": false})"},
        {"send bare", ignoring<Quote>([=] { return s->sendQuote(QStringLiteral("q1"), bare); }),
         "POST", "/api/v1/quotes/q1/send", "", R"({"send_pdf": true, "send_link": false, "locale": "pt-BR"})"},
        {"send full", ignoring<Quote>([=] { return s->sendQuote(QStringLiteral("q1"), full); }),
         "POST", "/api/v1/quotes/q1/send", "", R"({"send_pdf": false, "send_link": false, "form_document_ids": ["d1"], "locale": "pt-BR", "email": "c@x.com", "cc": ["a@x.com"], "custom_message": "Hi", "send_as_alternative": true})"},
        {"accept without options", ignoring<Quote>([=] { return s->markQuoteAsAccepted(QStringLiteral("q1")); }),
         "POST", "/api/v1/quotes/q1/mark-accepted", "", "{}"},
        {"accept with options", ignoring<Quote>([=] { return s->markQuoteAsAccepted(QStringLiteral("q1"), accept); }),
         "POST", "/api/v1/quotes/q1/mark-accepted", "", R"({"skip_notify_team": true, "payment_action": "refund"})"},
        {"cancel acceptance", ignoring<Quote>([=] { return s->cancelQuoteAcceptance(QStringLiteral("q1"), QString()); }),
         "POST", "/api/v1/quotes/q1/cancel-acceptance", "", R"({"confirm_cancel_with_orders": true})"},
        {"deposit request bare", ignoring<Json>([=] { return s->sendDepositRequest(QStringLiteral("q1"), {}, QString()); }),
         "POST", "/api/v1/quotes/q1/deposit-request", "", "{}"},
        {"deposit preview", ignoring<Json>([=] { return s->depositRequestPreview(QStringLiteral("q1")); }),
         "POST", "/api/v1/quotes/q1/deposit-request-preview", "", ""},
        {"manual deposit", ignoring<Quote>([=] { return s->recordManualQuoteDeposit(deposit); }),
         "POST", "/api/v1/quotes/q1/record-deposit", "", R"({"payment_method": "cash", "payment_date": "2025-04-01", "export_quickbooks": false, "amount": 250.0})"},
        {"order payment", ignoring<Order>([=] { return s->recordPayment(QStringLiteral("o1"), 10.5, QStringLiteral("card"), QStringLiteral("R-1")); }),
         "POST", "/api/v1/orders/o1/record-payment", "", R"({"amount": 10.5, "method": "card", "reference": "R-1"})"},
        {"payment link", ignoring<Json>([=] { return s->sendPaymentLink(QStringLiteral("p1"), 99.0); }),
         "POST", "/api/v1/projects/p1/send-payment-link", "", R"({"amount": 99.0})"},
        {"orders bare", ignoring<FirstPage<Order>>([=] { return s->getOrders(); }),
         "GET", "/api/v1/orders", "page=1", ""},
        {"orders filtered", ignoring<FirstPage<Order>>([=] { return s->getOrders(QStringLiteral("c1"), QStringLiteral("paid"), QStringLiteral("p1"), QStringLiteral("open")); }),
         "GET", "/api/v1/orders", "page=1&status=open&payment_status=paid&project_id=p1&client_id=c1", ""},
        {"cancel order sends {}", ignoring<Order>([=] { return s->cancelOrder(QStringLiteral("o1")); }),
         "POST", "/api/v1/orders/o1/cancel", "", "{}"},
        {"update order", ignoring<Order>([=] { return s->updateOrder(QStringLiteral("o1"), Json{{"notes", "x"}}); }),
         "PATCH", "/api/v1/orders/o1", "", R"({"notes": "x"})"},
        {"order from quote", ignoring<Order>([=] { return s->createOrderFromQuote(QStringLiteral("q1"), order); }),
         "POST", "/api/v1/orders/from-quote/q1", "", R"({"payment_terms": "net_30", "deposit_required": false})"},
        {"retry export", ignoring<Order>([=] { return s->retryQuickBooksExport(QStringLiteral("o1")); }),
         "POST", "/api/v1/orders/o1/retry-quickbooks", "", ""},
    };
    // clang-format on
    expectRequests(f, rows, kQuote);
}

TEST(CrmSalesTest, Answers) {
    ClientFixture f;
    CrmDataSource s(f.api);
    for (const char* body : {R"({"data": {"history": [{"id": "1", "quote_id": "q", "action": "created"}]}})",
                             R"({"history": [{"id": "1", "quote_id": "q", "action": "created"}]})"}) {
        f.backend.on("GET", "/api/v1/quotes/q/approval-history", Answer::rawJson(body));
        const auto history = runTask(s.getQuoteApprovalHistory(QStringLiteral("q")));
        ASSERT_TRUE(history.value) << body << history.failureText();
        EXPECT_EQ(history.value->size(), 1);
    }
    f.backend.on("GET", "/api/v1/quotes/q/approval-history", Answer::rawJson("{}"));
    EXPECT_TRUE(runTask(s.getQuoteApprovalHistory(QStringLiteral("q"))).value->isEmpty());

    // A manual deposit reads "data" before "quote".
    ManualQuoteDeposit deposit{
        QStringLiteral("q"), 1, QStringLiteral("cash"), QDate(2025, 1, 1), true, {}, {}};
    for (const char* body : {R"({"data": {"quote": {"id": "q", "company_id": "c"}}})",
                             R"({"quote": {"id": "q", "company_id": "c"}})",
                             R"({"data": {"id": "q", "company_id": "c"}, "quote": {"id": "other"}})"}) {
        f.backend.on("POST", "/api/v1/quotes/q/record-deposit", Answer::rawJson(body));
        const auto quote = runTask(s.recordManualQuoteDeposit(deposit));
        ASSERT_TRUE(quote.value) << body << quote.failureText();
        EXPECT_EQ(quote.value->id, QStringLiteral("q"));
    }

    f.backend.on("GET", "/api/v1/orders/stats", Answer::rawJson(R"({"total": 3})"));
    const auto stats = runTask(s.getOrdersStats());
    ASSERT_TRUE(stats.value) << stats.failureText();
    EXPECT_EQ(*stats.value, Json::object());
}

}  // namespace
}  // namespace hm::test
