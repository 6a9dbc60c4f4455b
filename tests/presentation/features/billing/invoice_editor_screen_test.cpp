#include "presentation/features/billing/editor/invoice_editor_screen.h"

#include <QCoro/QCoroTask>

#include "data/json/json.h"
#include "data/state/billing/billing_fixture.h"
#include "data/state/billing/billing_state.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/features/billing/editor/invoice_editor_model.h"

namespace hm {
namespace {

using test::Answer;

class InvoiceEditorScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        services.close = [this] { ++closed; };
        services.today = [] { return QDate(2026, 3, 10); };
    }
    std::unique_ptr<InvoiceEditorScreen> open(InvoiceEditorParams params) {
        auto screen = std::make_unique<InvoiceEditorScreen>(*container, std::move(params), services);
        screen->resize(1000, 800);
        screen->show();
        return screen;
    }
    // Runs a save to its end; a throwing task never returns from waitFor, so failures are caught inside.
    void save(InvoiceEditorScreen& screen) {
        auto task = [&]() -> QCoro::Task<> {
            try {
                co_await screen.submit();
            } catch (...) {
            }
        };
        QCoro::waitFor(task());
    }

    InvoiceEditorServices services;
    int closed = 0;
};

TEST_F(InvoiceEditorScreenTest, PaidAndCancelledInvoicesCloseTheEditor) {
    struct Case {
        const char* status;
        bool closes;
    };
    for (const Case c : {Case{"paid", true}, Case{"cancelled", true}, Case{"draft", false}}) {
        closed = 0;
        backend->on("GET", "/api/v1/invoices/5",
                    Answer::json(QJsonObject{{"data", test::invoiceJson("5", {{"status", c.status}})}}));
        InvoiceEditorParams params;
        params.invoiceId = QStringLiteral("5");
        auto screen = open(params);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->isBusy(); }, 5000)) << c.status;
        EXPECT_EQ(closed, c.closes ? 1 : 0) << c.status;
        container->invalidate(invoiceProvider(QStringLiteral("5")));
    }
}

TEST_F(InvoiceEditorScreenTest, AnEditedInvoiceGoesBackWithAClearedPoAndItsStoredLineFields) {
    backend->on(
        "GET", "/api/v1/invoices/42",
        Answer::json(QJsonObject{
            {"data", test::invoiceJson(
                         "42", {{"client_id", "7"},
                                {"client_name", "Ana"},
                                {"po_number", "PO-1"},
                                {"status", "sent"},
                                {"line_items", QJsonArray{QJsonObject{{"description", "Tile"},
                                                                      {"quantity", 2},
                                                                      {"unit_price", 50},
                                                                      {"total", 100},
                                                                      {"unit", "sqft"},
                                                                      {"hidden_on_quote", true}}}}})}}));
    backend->on("PUT", "/api/v1/invoices/42", Answer::json(QJsonObject{{"data", test::invoiceJson("42")}}));
    InvoiceEditorParams params;
    params.invoiceId = QStringLiteral("42");
    auto screen = open(params);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !screen->isBusy() && screen->model().poNumber == u"PO-1"; }, 5000));
    auto* po = screen->findChild<AppFormField*>(QStringLiteral("invoicePoNumber"));
    ASSERT_TRUE(po);
    po->setText(QString());
    screen->model().poNumber.clear();
    save(*screen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestCount("PUT", "/api/v1/invoices/42") == 1; }, 5000));
    const Json body = Json::parse(lastTo("PUT", "/api/v1/invoices/42").body.toStdString());
    EXPECT_TRUE(body.contains("po_number") && body["po_number"].is_null());
    EXPECT_EQ(body["line_items"][0]["unit"], "sqft");
    EXPECT_EQ(body["line_items"][0]["hidden_on_quote"], true);
    EXPECT_EQ(body["invoice_number"], "INV-42");
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, 5000));
}

TEST_F(InvoiceEditorScreenTest, ANegativeTotalIsNeverSent) {
    InvoiceEditorParams params;
    params.clientId = QStringLiteral("7");
    params.orderId = QStringLiteral("none");
    auto screen = open(params);
    screen->model().lines().front().description = QStringLiteral("Work");
    screen->model().lines().front().priceText = QStringLiteral("10.00");
    screen->model().discountText = QStringLiteral("20.00");
    save(*screen);
    QTest::qWait(200);
    EXPECT_EQ(requestCount("POST", "/api/v1/invoices"), 0);
    EXPECT_EQ(closed, 0);
    screen->model().discountText = QStringLiteral("10.00");
    backend->on("POST", "/api/v1/invoices",
                Answer::json(QJsonObject{{"data", test::invoiceJson("77")}}, 201));
    save(*screen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestCount("POST", "/api/v1/invoices") == 1; }, 5000));
    const Json body = Json::parse(lastTo("POST", "/api/v1/invoices").body.toStdString());
    EXPECT_DOUBLE_EQ(body["total"].get<double>(), 0.0);
    EXPECT_EQ(body["order_id"], "none");
}

}  // namespace
}  // namespace hm
