#include "presentation/features/project_billing/project_billing_card.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/quote_lookups.h"
#include "presentation/features/client_sections/section_test_support.h"
#include "presentation/features/project_billing/billing_card_fixture.h"
#include "presentation/shared/state/financial_visibility.h"

namespace hm {
namespace {

using test::Answer;

class ProjectBillingCardTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        CrmStateTest::SetUp();
        if (IsSkipped()) return;
        scenario.script(*backend);
    }
    ProjectBillingCard* mount() {
        auto* card = new ProjectBillingCard(*container, QStringLiteral("23"), &host.window);
        card->resize(700, 900);
        card->show();
        card->setSheets({[this](QWidget*, RecordProjectPaymentInput input) -> QCoro::Task<> {
                             recorded << input;
                             co_return;
                         },
                         [this](QWidget*, QString projectId, QString, QString) -> QCoro::Task<> {
                             requested << projectId;
                             co_return;
                         }});
        return card;
    }
    static QStringList texts(QWidget* root, const char* name) {
        QStringList found;
        for (QLabel* label : root->findChildren<QLabel*>(QString::fromLatin1(name))) {
            if (label->isVisibleTo(root)) found << label->text();
        }
        return found;
    }
    static bool treeShown(QWidget* card) {
        return !card->findChildren<QWidget*>(QStringLiteral("billingQuoteRow")).isEmpty() &&
               card->findChild<QWidget*>(QStringLiteral("billingTotals")) &&
               card->findChild<QWidget*>(QStringLiteral("qbCheckSummary"));
    }

    test::BillingScenario scenario;
    test::SectionHost host{800, 1000};
    QList<RecordProjectPaymentInput> recorded;
    QStringList requested;
};

TEST_F(ProjectBillingCardTest, ShowsTheChainWithTotalsAndTheQuickBooksCheck) {
    ProjectBillingCard* card = mount();
    ASSERT_TRUE(test::waitShown(
        [&] { return treeShown(card) && texts(card, "billingSupersededWarningBody").size(); }));
    EXPECT_EQ(texts(card, "billingTotalPaid"), QStringList{"$1,620.00"})
        << "every completed payment of the job";
    EXPECT_EQ(texts(card, "billingBalance"), QStringList{"$4,080.00"})
        << "billed: the order's total through its progress invoice (4800) and the earlier open invoice (900)";
    EXPECT_EQ(texts(card, "qbCheckSummaryText"), QStringList{"1 off · 1 to review · 1 only in QuickBooks"});
    EXPECT_EQ(
        texts(card, "billingSupersededWarningBody").value(0),
        QStringLiteral("INV-2301 ($900.00) is still outstanding on O-o1. Review it before creating another "
                       "invoice for O-o2."));
    EXPECT_TRUE(texts(card, "qbCheckBadgeText")
                    .contains(QStringLiteral("Balance differs · App $3,300.00 · QuickBooks $3,800.00")));
    EXPECT_TRUE(card->findChild<QWidget*>(QStringLiteral("qbOnlySection")));
    EXPECT_EQ(texts(card, "billingSlotHint").value(0), QStringLiteral("$3,300.00 outstanding"));
    const QList<QWidget*> more = test::findAllByText(card, QStringLiteral("and 1 more..."));
    ASSERT_EQ(more.size(), 1) << "three estimates and a loose payment: the fourth root waits behind the link";
    EXPECT_TRUE(test::click(more.first()));
    EXPECT_TRUE(
        test::waitShown([&] { return texts(card, "billingRowTitle").contains(QStringLiteral("Cash")); }));
}

TEST_F(ProjectBillingCardTest, APaymentPlaceholderRecordsForItsInvoiceOnly) {
    ProjectBillingCard* card = mount();
    ASSERT_TRUE(test::waitShown(
        [&] { return !card->findChildren<QWidget*>(QStringLiteral("billingSlotActive")).isEmpty(); }));
    QWidget* payment = nullptr;
    for (QWidget* slot : card->findChildren<QWidget*>(QStringLiteral("billingSlotActive"))) {
        if (!test::findAllByText(slot, QStringLiteral("Record payment")).isEmpty()) payment = slot;
    }
    ASSERT_NE(payment, nullptr);
    EXPECT_TRUE(test::click(payment));
    ASSERT_TRUE(test::waitUntil([&] { return !recorded.isEmpty(); }));
    EXPECT_EQ(recorded.first().invoiceId, QStringLiteral("i2"));
    EXPECT_EQ(recorded.first().amount, 3300.0);
    EXPECT_EQ(recorded.first().quoteId, std::nullopt) << "even though the job has an accepted estimate";
    QCoro::waitFor(card->openPaymentSheet(QStringLiteral("record"), QStringLiteral("q2")));
    EXPECT_EQ(recorded.last().quoteId, QStringLiteral("q2"));
    EXPECT_EQ(recorded.last().invoiceId, std::nullopt);
}

TEST_F(ProjectBillingCardTest, RefusedListsHideWhatNeedsThem) {
    backend->on("GET", "/api/v1/quotes", Answer::error(403, QStringLiteral("No access")));
    ProjectBillingCard* card = mount();
    ASSERT_TRUE(test::waitShown(
        [&] { return !card->findChildren<QWidget*>(QStringLiteral("billingOrderRow")).isEmpty(); }));
    EXPECT_TRUE(card->findChildren<QWidget*>(QStringLiteral("billingQuoteRow")).isEmpty());
    EXPECT_EQ(card->findChild<QWidget*>(QStringLiteral("billingError")), nullptr) << "a refusal is no error";
    const auto entries = [card](const char* name) {
        QStringList found;
        for (QToolButton* button : card->findChildren<QToolButton*>(QString::fromLatin1(name))) {
            if (!button->isVisibleTo(card)) continue;
            for (QAction* action : button->menu()->actions()) found << action->text();
        }
        return found;
    };
    EXPECT_EQ(entries("billingAdd"), (QStringList{"Record Payment", "Collect Payment"}));
    EXPECT_EQ(entries("billingSeeAll"), (QStringList{"Orders", "Invoices"}));

    backend->on("GET", "/api/v1/orders", Answer::error(500, QStringLiteral("Down")));
    container->invalidate(projectOrdersProvider(QStringLiteral("23")));
    ASSERT_TRUE(test::waitShown([&] { return card->findChild<QWidget*>(QStringLiteral("billingError")); }))
        << "any other failure replaces the tree";
    EXPECT_TRUE(card->findChildren<QWidget*>(QStringLiteral("billingOrderRow")).isEmpty());
    EXPECT_TRUE(card->findChild<QWidget*>(QStringLiteral("billingTotals"))) << "the totals stay";
}

TEST_F(ProjectBillingCardTest, HiddenMoneyReadsStars) {
    const auto visibility = container->notifier(financialVisibilityProvider);
    QTest::qWait(20);
    visibility->setState(false);
    ProjectBillingCard* card = mount();
    ASSERT_TRUE(test::waitShown([&] { return treeShown(card); }));
    EXPECT_EQ(texts(card, "billingTotalPaid"), QStringList{"***"});
    EXPECT_EQ(texts(card, "billingBalance"), QStringList{"***"});
    for (const QString& amount : texts(card, "billingRowAmount")) EXPECT_EQ(amount, QStringLiteral("***"));
    EXPECT_EQ(texts(card, "billingSlotHint").value(0), QStringLiteral("*** outstanding"));
}

}  // namespace
}  // namespace hm
