#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "core/errors/app_exception.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_host.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/payments/delete_payment_dialog.h"
#include "presentation/common/payments/refund_payment_dialog.h"
#include "support/qstring_printer.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

std::optional<QString> opt(const char* text) {
    return text ? std::optional(QString::fromUtf8(text)) : std::nullopt;
}

Payment payment(double amount, const char* gateway, const char* quickbooksId, const char* transactionId) {
    Payment p;
    p.id = QStringLiteral("p1");
    p.amount = amount;
    p.gateway = opt(gateway);
    p.quickbooksPaymentId = opt(quickbooksId);
    p.transactionId = opt(transactionId);
    return p;
}

TEST(RefundPlanTest, WhoMovesTheMoney) {
    struct Row {
        const char* name;
        Payment payment;
        bool merchantRecorded;
        bool gatewayRefund;
    };
    const Row rows[] = {
        {"charged through the card gateway", payment(80, "qb_payments", "qb1", "ch_1"), false, true},
        {"merchant account of the books", payment(80, "QuickBooks", "qb1", "qb1"), true, false},
        {"books gateway, other transaction", payment(80, "quickbooks", "qb1", "tx9"), false, false},
        {"cash exported to the books", payment(80, nullptr, "qb1", nullptr), false, false},
        {"empty QuickBooks id", payment(80, "qb_payments", "", "ch_1"), false, false},
        {"recorded by hand", payment(80, nullptr, nullptr, nullptr), false, false},
    };
    for (const Row& row : rows) {
        const RefundPlan plan = RefundPlan::of(row.payment);
        EXPECT_EQ(plan.merchantRecorded, row.merchantRecorded) << row.name;
        EXPECT_EQ(plan.gatewayRefund, row.gatewayRefund) << row.name;
    }
    const RefundPlan negative = RefundPlan::of(payment(-80.5, nullptr, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(negative.maximumAmount, 80.5);
    EXPECT_EQ(negative.maximumCents, 8050);
}

// Stand-ins for the card gateway and the backend, counting their calls.
struct Operations {
    QList<std::pair<QString, double>> charges;
    QList<std::pair<QString, double>> records;
    GatewayRefundResult gatewayAnswer{true, std::nullopt};
    int recordFailures = 0;  // the next this many records fail

    RefundOperations bind() {
        return {[this](QString id, double amount) { return charge(this, id, amount); },
                [this](QString id, double amount) { return record(this, id, amount); }};
    }
    static QCoro::Task<GatewayRefundResult> charge(Operations* self, QString id, double amount) {
        self->charges.append({id, amount});
        co_return GatewayRefundResult(self->gatewayAnswer);
    }
    static QCoro::Task<void> record(Operations* self, QString id, double amount) {
        self->records.append({id, amount});
        if (self->recordFailures > 0) {
            --self->recordFailures;
            throw AppException(QStringLiteral("Server error"), 500);
        }
        co_return;
    }
};

class RefundFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(1000, 700);
        window_.show();
        host_ = SnackBarHost::install(&window_);
    }
    RefundPaymentDialog* dialog() {
        RefundPaymentDialog* found = nullptr;
        test::waitUntil([&] {
            found = window_.findChild<RefundPaymentDialog*>(QStringLiteral("RefundPaymentDialog"));
            return found && found->isVisible();
        });
        return found;
    }
    // Opens the refund of `paid`, enters `digits` (cents entry) unless empty, and presses Refund.
    QCoro::Task<std::optional<bool>> refund(const Payment& paid, const QString& digits = {}) {
        const RefundOperations operations = operations_.bind();
        auto task = RefundPaymentDialog::run(&window_, paid, money_, operations);
        RefundPaymentDialog* d = dialog();
        EXPECT_TRUE(d);
        if (!digits.isEmpty()) test::typeText(d->amountField()->lineEdit(), digits);
        test::click(test::findByName<QPushButton>(d, QStringLiteral("RefundConfirmButton")));
        return task;
    }
    QString message() const { return host_->current() ? host_->current()->text : QString(); }

    QWidget window_;
    SnackBarHost* host_ = nullptr;
    CurrencyFormatContext money_{QStringLiteral("USD"), LocaleId::fromTag(QStringLiteral("en-US"))};
    Operations operations_;
};

TEST_F(RefundFlowTest, AmountMustLieBetweenOneCentAndThePayment) {
    const Payment paid = payment(-80, nullptr, nullptr, nullptr);
    const RefundOperations operations = operations_.bind();
    auto task = RefundPaymentDialog::run(&window_, paid, money_, operations);
    RefundPaymentDialog* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->amountField()->text(), QStringLiteral("80.00"));
    EXPECT_TRUE(test::findByText(d, QStringLiteral("Payment Amount: $80.00")));
    EXPECT_FALSE(test::findByName(d, QStringLiteral("RefundMerchantNotice")));
    auto* confirm = test::findByName<QPushButton>(d, QStringLiteral("RefundConfirmButton"));
    for (const char* digits : {"8001", "0", ""}) {
        d->amountField()->setText(QString::fromLatin1(digits));
        ASSERT_TRUE(test::click(confirm));
        EXPECT_TRUE(d->isVisible()) << digits;
        EXPECT_EQ(d->amountField()->errorText(), QStringLiteral("Enter a valid amount")) << digits;
    }
    test::typeText(d->amountField()->lineEdit(), QStringLiteral("500"));
    ASSERT_TRUE(test::click(confirm));
    EXPECT_EQ(QCoro::waitFor(std::move(task)), true);
    ASSERT_EQ(operations_.records.size(), 1);
    EXPECT_DOUBLE_EQ(operations_.records[0].second, 5.0);
    EXPECT_TRUE(operations_.charges.isEmpty());
    EXPECT_EQ(message(), QStringLiteral("Refund processed"));
}

TEST_F(RefundFlowTest, CancellingCallsNothing) {
    const Payment paid = payment(80, "qb_payments", "qb1", "ch_1");
    const RefundOperations operations = operations_.bind();
    auto task = RefundPaymentDialog::run(&window_, paid, money_, operations);
    ASSERT_TRUE(test::clickText(dialog(), QStringLiteral("Cancel")));
    EXPECT_EQ(QCoro::waitFor(std::move(task)), std::nullopt);
    EXPECT_TRUE(operations_.charges.isEmpty());
    EXPECT_TRUE(operations_.records.isEmpty());
}

TEST_F(RefundFlowTest, GatewayChargeIsRefundedThenRecorded) {
    EXPECT_EQ(QCoro::waitFor(refund(payment(80, "qb_payments", "qb1", " ch_1 "))), true);
    ASSERT_EQ(operations_.charges.size(), 1);
    EXPECT_EQ(operations_.charges[0].first, QStringLiteral("ch_1"));
    EXPECT_DOUBLE_EQ(operations_.charges[0].second, 80.0);
    ASSERT_EQ(operations_.records.size(), 1);
    EXPECT_EQ(operations_.records[0].first, QStringLiteral("p1"));
    EXPECT_EQ(message(), QStringLiteral("Refund processed"));
}

TEST_F(RefundFlowTest, GatewayProblemsStopBeforeAnythingIsRecorded) {
    struct Row {
        const char* name;
        const char* transactionId;
        GatewayRefundResult answer;
        const char* shown;
    };
    const Row rows[] = {
        {"no charge id",
         nullptr,
         {true, {}},
         "QuickBooks refund unavailable: missing charge ID on this payment."},
        {"blank charge id",
         "  ",
         {true, {}},
         "QuickBooks refund unavailable: missing charge ID on this payment."},
        {"declined with a reason", "ch_1", {false, QStringLiteral("Card expired")}, "Card expired"},
        {"declined without a reason", "ch_1", {false, std::nullopt}, "QuickBooks refund failed."},
    };
    for (const Row& row : rows) {
        operations_.gatewayAnswer = row.answer;
        EXPECT_EQ(QCoro::waitFor(refund(payment(80, "qb_payments", "qb1", row.transactionId))), false)
            << row.name;
        EXPECT_EQ(message(), QString::fromUtf8(row.shown)) << row.name;
        EXPECT_TRUE(operations_.records.isEmpty()) << row.name;
        QApplication::processEvents();
    }
}

TEST_F(RefundFlowTest, RefundedCardWhoseRecordFailedIsRetriedByRecordingOnly) {
    operations_.recordFailures = 2;
    EXPECT_EQ(QCoro::waitFor(refund(payment(80, "qb_payments", "qb1", "ch_1"), QStringLiteral("2500"))),
              false);
    const QString told = QStringLiteral(
        "The card was refunded, but recording the refund failed. Retry records it without refunding the card "
        "again.");
    ASSERT_TRUE(host_->current());
    EXPECT_EQ(message(), told);
    EXPECT_EQ(host_->current()->actionLabel, QStringLiteral("Retry"));

    host_->current()->onAction();  // fails again: the same offer stays
    ASSERT_TRUE(test::waitUntil([&] { return operations_.records.size() == 2; }));
    EXPECT_EQ(message(), told);
    host_->current()->onAction();
    ASSERT_TRUE(test::waitUntil([&] { return message() == QStringLiteral("Refund processed"); }));
    EXPECT_EQ(operations_.charges.size(), 1);  // the card was refunded once
    ASSERT_EQ(operations_.records.size(), 3);
    EXPECT_DOUBLE_EQ(operations_.records[2].second, 25.0);
}

TEST_F(RefundFlowTest, ExportedCashAndMerchantPaymentsAreRecordedOnly) {
    EXPECT_EQ(QCoro::waitFor(refund(payment(40, nullptr, "qb7", nullptr))), true);
    EXPECT_EQ(message(), QStringLiteral("Refund processed"));

    const Payment paid = payment(40, "quickbooks", "qb8", "qb8");
    const RefundOperations operations = operations_.bind();
    auto task = RefundPaymentDialog::run(&window_, paid, money_, operations);
    RefundPaymentDialog* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_TRUE(test::findByName(d, QStringLiteral("RefundMerchantNotice")));
    ASSERT_TRUE(test::click(test::findByName<QPushButton>(d, QStringLiteral("RefundConfirmButton"))));
    EXPECT_EQ(QCoro::waitFor(std::move(task)), true);
    EXPECT_EQ(message(), QStringLiteral("Refund recorded. No money was moved."));
    EXPECT_TRUE(operations_.charges.isEmpty());
    EXPECT_EQ(operations_.records.size(), 2);
}

TEST_F(RefundFlowTest, RecordFailureWithoutAGatewayRefundIsAnOrdinaryError) {
    operations_.recordFailures = 1;
    EXPECT_EQ(QCoro::waitFor(refund(payment(40, nullptr, nullptr, nullptr))), false);
    ASSERT_TRUE(host_->current());
    EXPECT_TRUE(host_->current()->actionLabel.isEmpty());
}

TEST_F(RefundFlowTest, DeleteAsksAboutQuickBooksOnlyForLinkedPayments) {
    enum class Act { confirm, tickAndConfirm, cancel };
    struct Row {
        const char* name;
        std::optional<QString> quickbooksId;
        Act act;
        std::optional<bool> expected;
    };
    const Row rows[] = {
        {"not linked, confirmed", std::nullopt, Act::confirm, false},
        {"empty id, cancelled", QString(), Act::cancel, std::nullopt},
        {"linked, confirmed unticked", QStringLiteral("qb1"), Act::confirm, false},
        {"linked, ticked", QStringLiteral("qb1"), Act::tickAndConfirm, true},
        {"linked, cancelled", QStringLiteral("qb1"), Act::cancel, std::nullopt},
    };
    for (const Row& row : rows) {
        const QString amountText = QStringLiteral("$80.00");
        auto task = DeletePaymentDialog::show(&window_, amountText, row.quickbooksId);
        QDialog* d = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            for (QDialog* candidate : window_.findChildren<QDialog*>()) {
                if (candidate->isVisible()) d = candidate;
            }
            return d != nullptr;
        })) << row.name;
        const bool linked = !row.quickbooksId.value_or(QString()).isEmpty();
        EXPECT_EQ(d->objectName(),
                  linked ? QStringLiteral("DeletePaymentDialog") : QStringLiteral("ConfirmationDialog"));
        EXPECT_TRUE(
            test::findByText(d, QStringLiteral("Are you sure you want to delete the payment of $80.00? This "
                                               "action cannot be undone.")))
            << row.name;
        if (row.act == Act::tickAndConfirm) {
            auto* alsoInQuickBooks = d->findChild<QCheckBox*>();
            ASSERT_TRUE(alsoInQuickBooks);
            alsoInQuickBooks->click();
        }
        ASSERT_TRUE(
            test::clickText(d, row.act == Act::cancel ? QStringLiteral("Cancel") : QStringLiteral("Delete")))
            << row.name;
        EXPECT_EQ(QCoro::waitFor(std::move(task)), row.expected) << row.name;
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace hm
