#include "presentation/features/client_sections/client_documents_section.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>

#include "core/time/date_time.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/client_sections/section_test_support.h"

namespace hm {
namespace {

using test::Answer;

SectionFormats hiddenMoney() {
    SectionFormats formats;
    formats.showMoney = false;
    formats.viewLocale = LocaleId::fromTag(QStringLiteral("en-US"));
    return formats;
}

Invoice invoice(InvoiceStatus status, QDate due) {
    Invoice i;
    i.id = QStringLiteral("i1");
    i.invoiceNumber = QStringLiteral("INV-1");
    i.status = status;
    i.total = 500;
    i.dueDate = *DateTime::local(due.year(), due.month(), due.day());
    return i;
}

TEST(DocumentRows, AnOverdueInvoiceReadsOverdueInRedWhateverItsStoredStatus) {
    const SectionFormats formats = hiddenMoney();
    const DocumentRow late =
        ClientDocumentsSection::invoiceRow(invoice(InvoiceStatus::sent, QDate(2020, 1, 5)), formats);
    EXPECT_EQ(late.status, QStringLiteral("OVERDUE"));
    EXPECT_EQ(late.color, QColor(0xBF, 0x2E, 0x28));
    EXPECT_EQ(late.amount, std::optional<QString>(QStringLiteral("***")));
    // Without a job name only the due date is shown; with one it comes first.
    EXPECT_EQ(late.subtitle, QStringLiteral("Due: Jan 5, 2020"));
    Invoice named = invoice(InvoiceStatus::partiallyPaid, QDate(2099, 1, 5));
    named.projectName = QStringLiteral("Kitchen");
    named.projectCode = QStringLiteral("J-4");
    const DocumentRow row = ClientDocumentsSection::invoiceRow(named, formats);
    EXPECT_EQ(row.subtitle, QStringLiteral("Kitchen • Due: Jan 5, 2099"));
    EXPECT_EQ(row.status, QStringLiteral("PARTIALLYPAID"));
    EXPECT_EQ(row.code, QStringLiteral("J-4"));
    EXPECT_EQ(row.route, QStringLiteral("/invoices/detail/i1"));
}

TEST(DocumentRows, PaymentsContractsEstimatesAndOrders) {
    const SectionFormats formats = hiddenMoney();
    const QColor primary(10, 20, 30);
    Payment payment;
    payment.paymentMethod = QStringLiteral("Check");
    payment.status = PaymentStatus::partiallyRefunded;
    DocumentRow row = ClientDocumentsSection::paymentRow(payment, formats, primary);
    EXPECT_EQ(row.status, QStringLiteral("PARTIALLYREFUNDED"));
    EXPECT_EQ(row.color, primary);
    EXPECT_TRUE(row.route.isEmpty());  // no invoice: the row opens nothing
    payment.invoiceId = QStringLiteral("i9");
    payment.status = PaymentStatus::completed;
    row = ClientDocumentsSection::paymentRow(payment, formats, primary);
    EXPECT_EQ(row.route, QStringLiteral("/invoices/detail/i9"));
    EXPECT_EQ(row.color, QColor(0x4C, 0xAF, 0x50));

    Contract contract;
    contract.id = QStringLiteral("c1");
    contract.title = QStringLiteral("Agreement");
    contract.status = QStringLiteral("viewed");
    contract.project = JsonValue(Json{{"title", "Kitchen"}, {"code", "J-2"}});
    row = ClientDocumentsSection::contractRow(contract);
    EXPECT_EQ(row.number, QStringLiteral("Agreement"));
    EXPECT_EQ(row.status, QStringLiteral("VIEWED"));
    EXPECT_EQ(row.color, QColor(0x19, 0x76, 0xD2));
    EXPECT_EQ(row.subtitle, QStringLiteral("Kitchen"));
    EXPECT_EQ(row.code, QStringLiteral("J-2"));
    EXPECT_EQ(row.amount, std::nullopt);  // contracts never show an amount
    EXPECT_EQ(row.route, QStringLiteral("/contracts/detail?id=c1"));

    Quote quote;
    quote.id = QStringLiteral("abc");
    quote.status = QuoteStatus::superseded;
    row = ClientDocumentsSection::quoteRow(quote, formats);
    EXPECT_EQ(row.number, QStringLiteral("#abc"));
    EXPECT_EQ(row.status, QStringLiteral("SUPERSEDED"));
    EXPECT_TRUE(row.subtitle.isEmpty());

    Order order;
    order.id = QStringLiteral("0123456789");
    order.name = QStringLiteral("Cabinets");
    order.paymentStatus = OrderPaymentStatus::refunded;
    row = ClientDocumentsSection::orderRow(order, formats);
    EXPECT_EQ(row.number, QStringLiteral("#01234567"));
    EXPECT_EQ(row.subtitle, QStringLiteral("Cabinets"));
    EXPECT_EQ(row.status, QStringLiteral("REFUNDED"));
}

class DocumentsSectionTest : public test::CrmStateTest {
protected:
    ClientDocumentsSection* mount(test::SectionHost& host, QStringList granted) {
        auto* section = new ClientDocumentsSection(
            *container, 7, &host.window,
            [granted](const QString& permission) { return granted.contains(permission); });
        section->resize(700, 420);
        section->show();
        return section;
    }
    static QStringList tabLabels(QWidget* section) {
        QStringList labels;
        auto* tabs = section->findChild<QTabWidget*>("DocumentTabs");
        for (int i = 0; i < tabs->count(); ++i) labels << tabs->tabText(i);
        return labels;
    }
};

TEST_F(DocumentsSectionTest, TabsFollowThePermissionsAndContractsAreAlwaysThere) {
    backend->on("GET", "/api/v1/contracts", Answer::json(QJsonObject{{"data", QJsonArray()}}));
    backend->on("GET", "/api/v1/orders", Answer::json(QJsonObject{{"data", QJsonArray()}}));
    backend->on("GET", "/api/v1/payments", Answer::json(QJsonObject{{"data", QJsonArray()}}));
    {
        test::SectionHost host;
        auto* section = mount(host, {});
        EXPECT_EQ(tabLabels(section), QStringList{"Contracts"});
        ASSERT_TRUE(test::waitShown(
            [&] { return test::findByText(section, QStringLiteral("No contracts yet")) != nullptr; }));
        EXPECT_EQ(test::queryValue(lastTo("GET", "/api/v1/contracts"), "client_id"), QStringLiteral("7"));
    }
    test::SectionHost host;
    auto* section = mount(host, ClientDocumentsSection::tabPermissions());
    EXPECT_EQ(tabLabels(section), (QStringList{"Invoices", "Estimates", "Orders", "Payments", "Contracts"}));
    auto* section2 = mount(host, {QStringLiteral("orders.view"), QStringLiteral("payments.view")});
    EXPECT_EQ(tabLabels(section2), (QStringList{"Orders", "Payments", "Contracts"}));
}

TEST_F(DocumentsSectionTest, EachTabFailsOnItsOwnAndARefusedPaymentListIsEmpty) {
    backend->on("GET", "/api/v1/orders", Answer::error(500, QStringLiteral("Orders are down")));
    backend->on("GET", "/api/v1/payments", Answer::error(403, QStringLiteral("Not allowed")));
    backend->on("GET", "/api/v1/contracts",
                Answer::json(QJsonObject{{"data", QJsonArray{QJsonObject{{"id", "c1"},
                                                                         {"company_id", "co1"},
                                                                         {"client_id", "7"},
                                                                         {"body_html", ""},
                                                                         {"project_id", "p1"},
                                                                         {"number", "CT-1"},
                                                                         {"title", "Deal"},
                                                                         {"status", "signed"}}}}}));
    test::SectionHost host;
    auto* section = mount(host, {QStringLiteral("orders.view"), QStringLiteral("payments.view")});
    auto* tabs = section->findChild<QTabWidget*>("DocumentTabs");
    ASSERT_TRUE(test::waitShown(
        [&] { return tabs->widget(0)->findChild<QWidget*>("DocumentsTabError") != nullptr; }));
    EXPECT_TRUE(
        test::visibleText(tabs->widget(0)->findChild<QWidget*>("DocumentsTabError")).startsWith("Error: "));
    EXPECT_EQ(test::queryValue(lastTo("GET", "/api/v1/orders"), "page"), QStringLiteral("1"));
    ASSERT_TRUE(test::waitShown(
        [&] { return tabs->widget(1)->findChild<QWidget*>("DocumentsTabEmpty") != nullptr; }));
    EXPECT_EQ(test::queryValue(lastTo("GET", "/api/v1/payments"), "per_page"), QStringLiteral("100"));
    ASSERT_TRUE(
        test::waitShown([&] { return tabs->widget(2)->findChild<QWidget*>("DocumentRow") != nullptr; }));
    tabs->setCurrentIndex(2);
    ASSERT_TRUE(test::waitShown(
        [&] { return test::findByText(tabs->widget(2), QStringLiteral("SIGNED")) != nullptr; }));
    EXPECT_NE(test::findByText(tabs->widget(2), QStringLiteral("CT-1")), nullptr);
}

}  // namespace
}  // namespace hm
