#include "presentation/features/billing/detail/invoice_detail_screen.h"

#include <QPushButton>

#include "core/config/features.h"
#include "data/json/json.h"
#include "data/state/billing/billing_fixture.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/features/billing/detail/invoice_action_bar.h"

namespace hm {
namespace {

using test::Answer;

class InvoiceDetailScreenTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/invoices/9",
                    Answer::json(QJsonObject{{"data", test::invoiceJson("9", {{"client_name", "Ana"}})}}));
        backend->on("GET", "/api/v1/invoices/9/payments",
                    Answer::json(QJsonObject{{"data", QJsonArray{test::paymentJson("p1")}}}));
        services.hooks.push = [this](const QString& location, std::function<void()> onClosed) {
            pushed << location;
            closers << onClosed;
        };
        services.hooks.may = [this](const QString& permission) { return permissions.contains(permission); };
        services.hooks.confirmDelete = [this](QWidget*, QString, QString) -> QCoro::Task<bool> {
            co_return confirm;
        };
        services.hooks.openWebPage = [](const QUrl&) {};
        services.go = [this](const QString& location) { pushed << QStringLiteral("go:") + location; };
        services.close = [this] { ++closed; };
    }
    std::unique_ptr<InvoiceDetailScreen> open(const QString& id) {
        auto screen = std::make_unique<InvoiceDetailScreen>(*container, id, false, services);
        screen->resize(1200, 800);
        screen->show();
        return screen;
    }

    InvoiceDetailServices services;
    QStringList permissions{QStringLiteral("invoices.edit")};
    QStringList pushed;
    QList<std::function<void()>> closers;
    bool confirm = true;
    int closed = 0;
};

TEST_F(InvoiceDetailScreenTest, AnUnknownInvoiceShowsNotFoundAndBackLeaves) {
    backend->on("GET", "/api/v1/invoices/404", Answer::json(QJsonObject{{"message", "Not found"}}, 404));
    auto screen = open(QStringLiteral("404"));
    QPushButton* back = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (back = screen->findChild<QPushButton*>(QStringLiteral("invoiceNotFoundBack"))) != nullptr;
        },
        5000));
    back->click();
    EXPECT_EQ(closed, 1);
}

TEST_F(InvoiceDetailScreenTest, EditingNeedsThePermission) {
    auto screen = open(QStringLiteral("9"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->actionBar() != nullptr; }, 5000));
    EXPECT_EQ(screen->appBarSteps(),
              (QStringList{"dashboard", "send", "edit", "preview", "download", "delete"}));
    permissions.clear();
    auto readOnly = open(QStringLiteral("9"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return readOnly->actionBar() != nullptr; }, 5000));
    EXPECT_EQ(readOnly->appBarSteps(), (QStringList{"dashboard", "send", "preview", "download"}));
}

TEST_F(InvoiceDetailScreenTest, RecordPaymentOnlyOpensThePaymentPageAndRereadsAfterIt) {
    auto screen = open(QStringLiteral("9"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->actionBar() != nullptr; }, 5000));
    EXPECT_EQ(screen->actionBar()->mainValue(), QStringLiteral("pay"));
    screen->actionBar()->mainButton()->click();
    ASSERT_EQ(pushed, QStringList{QStringLiteral("/payment/9")});
    const int reads = requestCount("GET", "/api/v1/invoices/9");
    closers.front()();
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestCount("GET", "/api/v1/invoices/9") > reads; }, 5000));
}

TEST_F(InvoiceDetailScreenTest, DeletingAsksFirstAndLeavesOnlyAfterTheBackendAgreed) {
    auto screen = open(QStringLiteral("9"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->actionBar() != nullptr; }, 5000));
    confirm = false;
    QCoro::waitFor(screen->runStep(QStringLiteral("delete")));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/invoices/9"), 0);
    confirm = true;
    backend->on("DELETE", "/api/v1/invoices/9", Answer::json(QJsonObject{{"message", "in use"}}, 422));
    QCoro::waitFor(screen->runStep(QStringLiteral("delete")));
    EXPECT_EQ(requestCount("DELETE", "/api/v1/invoices/9"), 1);
    EXPECT_EQ(closed, 0) << "a refusal keeps the page";
    backend->on("DELETE", "/api/v1/invoices/9", Answer::empty(204));
    QCoro::waitFor(screen->runStep(QStringLiteral("delete")));
    EXPECT_EQ(closed, 1);
}

TEST_F(InvoiceDetailScreenTest, TextingThePaymentLinkSaysWhatBecameOfIt) {
    const QString features = QStringLiteral("sms_v2");
    Features::setListForTesting(&features);
    permissions << QStringLiteral("payments.create");
    auto screen = open(QStringLiteral("9"));
    SnackBarHost* host = SnackBarHost::install(screen.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->actionBar() != nullptr; }, 5000));
    EXPECT_TRUE(screen->actionBar()->menuValues().contains(QStringLiteral("text")));
    struct Case {
        const char* code;
        QString shown;
    };
    for (const Case& c :
         {Case{"sent", "Invoice texted to the client"}, Case{"opted_out", "The client replied STOP to texts"},
          Case{"carrier_gone", "carrier_gone"}}) {
        backend->on("POST", "/api/v1/invoices/9/text-payment-link",
                    Answer::json(QJsonObject{{"data", QJsonObject{{"sms", c.code}}}}));
        QCoro::waitFor(screen->runStep(QStringLiteral("text")));
        ASSERT_TRUE(host->current()) << c.code;
        EXPECT_EQ(host->current()->text, c.shown);
    }
    backend->on("POST", "/api/v1/invoices/9/text-payment-link",
                Answer::json(QJsonObject{{"message", "The client has no portal access"}}, 422));
    QCoro::waitFor(screen->runStep(QStringLiteral("text")));
    EXPECT_EQ(host->current()->text, QStringLiteral("The client has no portal access"));
    EXPECT_EQ(requestCount("POST", "/api/v1/invoices/9/text-payment-link"), 4);
    Features::setListForTesting(nullptr);
    permissions.removeAll(QStringLiteral("payments.create"));
    auto withoutRight = open(QStringLiteral("9"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return withoutRight->actionBar() != nullptr; }, 5000));
    EXPECT_FALSE(withoutRight->actionBar()->menuValues().contains(QStringLiteral("text")));
}

}  // namespace
}  // namespace hm
