#include "presentation/features/billing/detail/invoice_quickbooks_row.h"

#include <QPushButton>
#include <QUrl>

#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/json/json.h"
#include "data/models/billing/invoice.h"
#include "data/state/billing/billing_fixture.h"
#include "data/state/billing/billing_state.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/features/billing/detail/invoice_action_bar.h"
#include "presentation/features/billing/detail/invoice_detail_screen.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject quickBooksRowConnection(bool active, const QString& environment) {
    return QJsonObject{{"id", "qb1"},
                       {"companyId", "co1"},
                       {"realmId", "9130"},
                       {"environment", environment},
                       {"isActive", active},
                       {"connected", active},
                       {"tokenExpiresAt", "2099-01-01T00:00:00Z"},
                       {"refreshTokenExpiresAt", "2099-06-01T00:00:00Z"},
                       {"createdAt", "2025-01-01T00:00:00Z"},
                       {"updatedAt", "2025-01-01T00:00:00Z"}};
}

const QJsonObject kSyncedInvoice{{"quickbooks_sync_status", "synced"},
                                 {"quickbooks_invoice_id", "177"},
                                 {"quickbooks_last_synced_at", "2026-11-20T15:30:00Z"}};

class InvoiceQuickBooksRowTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/invoices/9/payments", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
        services.confirm = [this](QWidget*, ConfirmationOptions options) -> QCoro::Task<bool> {
            asked << options.message;
            co_return confirm;
        };
        services.notConnected = [this](QWidget*) -> QCoro::Task<> {
            ++notConnected;
            co_return;
        };
        services.openWebPage = [this](const QUrl& url) { opened << url; };
    }
    void connect(const QJsonValue& connection) {
        backend->on("GET", "/api/v1/quickbooks/status", Answer::json(QJsonObject{{"data", connection}}));
        container->invalidate(quickBooksConnectionProvider);
        settled(quickBooksConnectionProvider);
    }
    void serve(const QJsonObject& extra, const QString& id = QStringLiteral("9")) {
        backend->on("GET", "/api/v1/invoices/" + id,
                    Answer::json(QJsonObject{{"data", test::invoiceJson(id, extra)}}));
        backend->on("GET", "/api/v1/invoices/" + id + "/payments",
                    Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    }
    std::unique_ptr<InvoiceQuickBooksRow> row(const QJsonObject& extra) {
        const Invoice invoice = Invoice::fromJson(Json::parse(
            QJsonDocument(test::invoiceJson("9", extra)).toJson(QJsonDocument::Compact).toStdString()));
        return std::make_unique<InvoiceQuickBooksRow>(*container, invoice, nullptr, services);
    }
    void runAndCatch(QCoro::Task<> task) {
        QCoro::waitFor([](QCoro::Task<> inner) -> QCoro::Task<> {
            try {
                co_await std::move(inner);
            } catch (...) {
            }
        }(std::move(task)));
    }

    InvoiceQuickBooksRowServices services;
    QStringList asked;
    QList<QUrl> opened;
    bool confirm = true;
    int notConnected = 0;
};

TEST_F(InvoiceQuickBooksRowTest, TheHeaderShowsTheRowOnlyWithAConnectionOrASyncState) {
    struct Case {
        const char* name;
        QJsonValue connection;
        QJsonObject invoice;
        bool shown;
    };
    const QList<Case> cases{
        {"no connection, never synced", QJsonValue(), {}, false},
        {"no connection, synced before", QJsonValue(), kSyncedInvoice, true},
        {"an inactive connection still counts", quickBooksRowConnection(false, "production"), {}, true},
    };
    int next = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connect(c.connection);
        const QString id = QString::number(next++);
        serve(c.invoice, id);
        InvoiceDetailServices detail;
        detail.hooks.push = [](const QString&, std::function<void()>) {};
        detail.hooks.may = [](const QString&) { return true; };
        detail.hooks.openWebPage = [](const QUrl&) {};
        auto screen = std::make_unique<InvoiceDetailScreen>(*container, id, false, detail);
        screen->resize(1200, 800);
        screen->show();
        ASSERT_TRUE(test::waitUntil([&] { return screen->actionBar() != nullptr; }, 5000));
        EXPECT_EQ(screen->quickBooksRow() != nullptr, c.shown);
    }
}

TEST_F(InvoiceQuickBooksRowTest, WithoutAWorkingConnectionTheSyncOffersTheSettingsAndSendsNothing) {
    for (const QJsonValue& connection :
         {QJsonValue(), QJsonValue(quickBooksRowConnection(false, "production"))}) {
        connect(connection);
        auto widget = row({});
        runAndCatch(widget->sync());
    }
    EXPECT_EQ(notConnected, 2);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(requestCount("POST", "/api/v1/invoices/9/export-quickbooks"), 0);
}

TEST_F(InvoiceQuickBooksRowTest, SyncAsksWithTheRightQuestionAndRereadsTheInvoiceEvenAfterARefusal) {
    connect(quickBooksRowConnection(true, "production"));
    serve(kSyncedInvoice);
    settled(invoiceProvider(QStringLiteral("9")));
    confirm = false;
    auto synced = row(kSyncedInvoice);
    runAndCatch(synced->sync());
    auto fresh = row({});
    runAndCatch(fresh->sync());
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("already synced")));
    EXPECT_FALSE(asked[1].contains(QStringLiteral("already synced")));
    EXPECT_EQ(requestCount("POST", "/api/v1/invoices/9/export-quickbooks"), 0) << "declined";

    confirm = true;
    backend->on("POST", "/api/v1/invoices/9/export-quickbooks",
                Answer::json(QJsonObject{{"message", "QuickBooks refused the customer"}}, 422));
    const int reads = requestCount("GET", "/api/v1/invoices/9");
    runAndCatch(fresh->sync());
    EXPECT_EQ(requestCount("POST", "/api/v1/invoices/9/export-quickbooks"), 1);
    EXPECT_FALSE(fresh->syncing()) << "a failure clears the busy state";
    EXPECT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/invoices/9") > reads; }));

    backend->on("POST", "/api/v1/invoices/9/export-quickbooks",
                Answer::json(QJsonObject{{"data", test::invoiceJson("9", kSyncedInvoice)}}));
    runAndCatch(fresh->sync());
    EXPECT_EQ(requestCount("POST", "/api/v1/invoices/9/export-quickbooks"), 2);
    EXPECT_FALSE(fresh->syncing());
}

TEST_F(InvoiceQuickBooksRowTest, ViewAndPullExistOnlyForALinkedSyncedInvoice) {
    connect(quickBooksRowConnection(true, "sandbox"));
    struct Case {
        const char* name;
        QJsonObject invoice;
        bool buttons;
    };
    const QList<Case> cases{
        {"synced with an id", kSyncedInvoice, true},
        {"synced without an id", {{"quickbooks_sync_status", "synced"}}, false},
        {"failed with an id",
         {{"quickbooks_sync_status", "failed"}, {"quickbooks_invoice_id", "177"}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto widget = row(c.invoice);
        EXPECT_EQ(widget->findChild<QPushButton*>(QStringLiteral("invoiceViewOnQuickBooks")) != nullptr,
                  c.buttons);
        EXPECT_EQ(widget->findChild<QPushButton*>(QStringLiteral("invoicePullQuickBooksPayments")) != nullptr,
                  c.buttons);
    }
    auto linked = row(kSyncedInvoice);
    linked->view();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].host().contains(QStringLiteral("sandbox")));
    EXPECT_EQ(opened[0].path(), QStringLiteral("/app/invoice"));
    EXPECT_EQ(opened[0].query(), QStringLiteral("txnId=177"));
}

TEST_F(InvoiceQuickBooksRowTest, PullRereadsTheInvoiceAndItsPaymentsAndFreesItsButton) {
    serve(kSyncedInvoice);
    auto widget = row(kSyncedInvoice);
    backend->on("POST", "/api/v1/invoices/9/pull-quickbooks-payments",
                Answer::json(QJsonObject{{"data", test::invoiceJson("9", kSyncedInvoice)}}));
    keep(invoicePaymentsProvider(QStringLiteral("9")));
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/invoices/9/payments") == 1; }));
    runAndCatch(widget->pull());
    EXPECT_EQ(requestCount("POST", "/api/v1/invoices/9/pull-quickbooks-payments"), 1);
    EXPECT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/invoices/9/payments") >= 2; }));
    EXPECT_FALSE(widget->pulling());
    auto* pull = widget->findChild<QPushButton*>(QStringLiteral("invoicePullQuickBooksPayments"));
    ASSERT_NE(pull, nullptr);
    EXPECT_TRUE(pull->isEnabled());
    EXPECT_TRUE(asked.isEmpty()) << "a pull asks nothing";
    EXPECT_EQ(notConnected, 0) << "a pull needs no connection check";
}

TEST_F(InvoiceQuickBooksRowTest, TheAppBarExportWithoutAConnectionOffersTheSettings) {
    connect(QJsonValue());
    serve({});
    InvoiceDetailServices detail;
    detail.hooks.push = [](const QString&, std::function<void()>) {};
    detail.hooks.may = [](const QString&) { return true; };
    detail.hooks.openWebPage = [](const QUrl&) {};
    detail.quickBooksNotConnected = services.notConnected;
    auto screen = std::make_unique<InvoiceDetailScreen>(*container, QStringLiteral("9"), false, detail);
    screen->show();
    ASSERT_TRUE(test::waitUntil([&] { return screen->actionBar() != nullptr; }, 5000));
    runAndCatch(screen->runStep(QStringLiteral("qb")));
    EXPECT_EQ(notConnected, 1);
    EXPECT_EQ(requestCount("POST", "/api/v1/invoices/9/export-quickbooks"), 0);
}

}  // namespace
}  // namespace hm
