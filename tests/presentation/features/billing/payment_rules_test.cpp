#include <gtest/gtest.h>

#include "data/models/billing/payment.h"
#include "presentation/common/payments/card_number_formatter.h"
#include "presentation/common/payments/typed_card_checks.h"
#include "presentation/features/billing/payment_amount_checks.h"
#include "presentation/features/billing/payment_detail_plan.h"
#include "presentation/features/billing/payment_details_sheet_plan.h"
#include "presentation/features/payments/card_web_view_screen.h"
#include "presentation/features/payments/check_photo_upload.h"

namespace hm {
namespace {

const std::optional<QString> kAmountAccepted;

TEST(PaymentAmountChecksTest, TheInvoiceAmountAgainstItsOpenBalance) {
    struct Case {
        const char* name;
        QString typed;
        double openBalance;
        std::optional<QString> problem;
    };
    const std::vector<Case> cases = {
        {"empty", "", 100, QStringLiteral("Please enter an amount")},
        {"blank", "  ", 100, QStringLiteral("Please enter an amount")},
        {"the whole balance", "100.00", 100, kAmountAccepted},
        {"less than half a cent over", "100.00", 99.996, kAmountAccepted},
        {"more than half a cent over", "100.00", 99.994, QStringLiteral("Amount exceeds balance due")},
        {"zero while money is owed", "0.00", 100, QStringLiteral("Please enter a valid amount")},
        {"zero on a paid invoice", "0.00", 0, QStringLiteral("This invoice is already paid in full")},
        {"anything on an overpaid invoice", "5.00", -3, QStringLiteral("Amount exceeds balance due")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(invoiceAmountProblem(c.typed, c.openBalance), c.problem);
    }
}

TEST(PaymentAmountChecksTest, SplitSharesAndReceipts) {
    EXPECT_EQ(splitShareProblem(0, 50), QStringLiteral("Please enter a valid amount"))
        << "an empty row reads 0";
    EXPECT_EQ(splitShareProblem(-1, 50), QStringLiteral("Please enter a valid amount"));
    EXPECT_EQ(splitShareProblem(50.004, 50), kAmountAccepted);
    EXPECT_EQ(splitShareProblem(50.01, 50), QStringLiteral("Amount exceeds balance due"));
    EXPECT_EQ(receiptAmountProblem(QString()), QStringLiteral("Please enter an amount"));
    EXPECT_EQ(receiptAmountProblem(QStringLiteral("0.00")), QStringLiteral("Please enter a valid amount"));
    EXPECT_EQ(receiptAmountProblem(QStringLiteral("99999.00")), kAmountAccepted)
        << "a receipt has no ceiling";
}

TEST(TypedCardChecksTest, TheFirstFailingRuleNamesTheField) {
    struct Case {
        const char* name;
        QString number, month, year, cvv;
        std::optional<QString> problem;
    };
    const QString badNumber = QStringLiteral("Please enter a valid card number.");
    const QString badMonth = QStringLiteral("Please enter a valid expiry month (01-12).");
    const QString badYear = QStringLiteral("Please enter a valid expiry year (YYYY).");
    const QString badCvv = QStringLiteral("Please enter a valid CVV.");
    const std::vector<Case> cases = {
        {"valid, grouped", "4242 4242 4242 4242", "12", "2030", "123", std::nullopt},
        {"twelve digits", "424242424242", "12", "2030", "123", badNumber},
        {"twenty digits", "42424242424242424242", "12", "2030", "123", badNumber},
        {"month 13", "4242424242424242", "13", "2030", "123", badMonth},
        {"month 0", "4242424242424242", "0", "2030", "123", badMonth},
        {"two-digit year", "4242424242424242", "12", "30", "123", badYear},
        {"two-digit code", "4242424242424242", "12", "2030", "12", badCvv},
        {"number checked first", "", "", "", "", badNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typedCardProblem(c.number, c.month, c.year, c.cvv), c.problem);
    }
}

TEST(CardNumberFormatterTest, GroupsInFoursAndRefusesATwentiethDigit) {
    const CardNumberFormatter typed = CardNumberFormatter::digitsOnly(19);
    const auto edit = [&typed](const QString& before, const QString& after) {
        return typed.formatEditUpdate(EditValue::atEnd(before), EditValue{after, 1});
    };
    EXPECT_EQ(edit("", "4242-424242424242").text, QStringLiteral("4242 4242 4242 4242"));
    EXPECT_EQ(edit("", "4242-424242424242").cursor, 19) << "the caret goes to the end";
    EXPECT_EQ(edit("", "378282246310005").text, QStringLiteral("3782 8224 6310 005")) << "15 digits: 4-4-4-3";
    const QString nineteen = QStringLiteral("4242 4242 4242 4242 424");
    EXPECT_EQ(edit(nineteen, nineteen + "5").text, nineteen) << "a 20th digit is refused";
    // The plain form, behind its own digit filter, only drops whitespace.
    const CardNumberFormatter plain;
    EXPECT_EQ(plain.formatEditUpdate({}, EditValue::atEnd(QStringLiteral("41 11a1"))).text,
              QStringLiteral("4111 a1"));
}

TEST(CheckPhotoUploadTest, NamesAndTypesOfStoredPhotos) {
    struct Case {
        const char* picked;
        const char* stored;
        const char* type;
    };
    const std::vector<Case> cases = {
        {"C:\\scan\\CHECK.PNG", "check_1700000000000.png", "image/png"},
        {"photo", "check_1700000000000.jpg", "image/jpeg"},
        {"front.jpeg", "check_1700000000000.jpeg", "image/jpeg"},
        {"front.heic", "check_1700000000000.heic", "image/jpeg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        EXPECT_EQ(checkPhotoFileName(QString::fromLatin1(c.picked), 1700000000000),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(checkPhotoContentType(QString::fromLatin1(c.picked)), QByteArray(c.type));
    }
    EXPECT_TRUE(isCheckMethodName(QStringLiteral("Cashier's CHEQUE")));
    EXPECT_TRUE(isCheckMethodName(QStringLiteral("E-Check")));
    EXPECT_FALSE(isCheckMethodName(QStringLiteral("Cash")));
}

Payment detailPayment(PaymentStatus status, const QString& method = QStringLiteral("Credit card")) {
    Payment payment;
    payment.id = QStringLiteral("p1");
    payment.status = status;
    payment.paymentMethod = method;
    return payment;
}

TEST(PaymentDetailPlanTest, TheMainActionAndTheMenuFollowTheStatusAndTheRights) {
    const auto everyone = [](const QString&) { return true; };
    Payment deposit = detailPayment(PaymentStatus::pending, QStringLiteral("deposit"));
    deposit.quoteId = QStringLiteral("q1");
    deposit.depositPaymentUrl = QStringLiteral("https://pay.test/d");
    Payment depositWithoutQuote = deposit;
    depositWithoutQuote.quoteId.reset();
    struct Case {
        const char* name;
        Payment payment;
        std::function<bool(const QString&)> may;
        QString main;
        QStringList menu;
    };
    const std::vector<Case> cases = {
        {"pending deposit", deposit, everyone, "mark_paid", {"copy", "open", "correct", "deposit", "delete"}},
        {"no estimate, no deposit", depositWithoutQuote, everyone, "deposit", {"correct", "delete"}},
        {"completed card payment",
         detailPayment(PaymentStatus::completed),
         everyone,
         "refund",
         {"correct", "deposit", "delete"}},
        {"partly refunded",
         detailPayment(PaymentStatus::partiallyRefunded),
         everyone,
         "refund",
         {"deposit", "delete"}},
        {"a refund itself",
         detailPayment(PaymentStatus::completed, QStringLiteral("Refund")),
         everyone,
         "deposit",
         {"correct", "delete"}},
        {"without the refund right",
         detailPayment(PaymentStatus::completed),
         [](const QString& p) { return p == u"payments.create"; },
         "deposit",
         {"correct"}},
        {"without any right",
         detailPayment(PaymentStatus::completed),
         [](const QString&) { return false; },
         "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PaymentDetailPlan plan = PaymentDetailPlan::of(c.payment, c.may);
        EXPECT_EQ(plan.mainAction, c.main);
        EXPECT_EQ(plan.menu, c.menu);
    }
    const PaymentDetailPlan refunded =
        PaymentDetailPlan::of(detailPayment(PaymentStatus::refunded), everyone);
    EXPECT_FALSE(refunded.showDeleteButton);
    EXPECT_FALSE(refunded.showSection);
    const PaymentDetailPlan failed = PaymentDetailPlan::of(detailPayment(PaymentStatus::failed), everyone);
    EXPECT_TRUE(failed.showDeleteButton);
    EXPECT_FALSE(failed.showSection);
    EXPECT_FALSE(
        PaymentDetailPlan::of(detailPayment(PaymentStatus::failed), [](const QString&) { return false; })
            .showDeleteButton)
        << "deleting needs the refund right";
}

TEST(PaymentDetailPlanTest, TheRefundLabelNamesQuickBooksForAnotherGateway) {
    Payment payment = detailPayment(PaymentStatus::completed);
    payment.quickbooksPaymentId = QStringLiteral("qb1");
    payment.gateway = QStringLiteral("stripe");
    EXPECT_EQ(PaymentDetailPlan::of(payment, {}).refundLabel, QStringLiteral("Refund in QuickBooks"));
    payment.gateway = QStringLiteral("QuickBooks");
    EXPECT_EQ(PaymentDetailPlan::of(payment, {}).refundLabel, QStringLiteral("Refund"));
}

TEST(CardWebViewTest, GatewayAnswersAreReadLeniently) {
    EXPECT_FALSE(StripeCardResult::fromMessage({{"last_four", "4242"}}));
    EXPECT_EQ(StripeCardResult::fromMessage({{"payment_method_id", "pm_1"}})->paymentMethodId, "pm_1");
    const HelcimCardResult helcim = HelcimCardResult::fromMessage({{"card_number", "4111"}});
    EXPECT_TRUE(helcim.cardCvc.isEmpty());
    EXPECT_FALSE(helcim.cardName);
}

TEST(PaymentDetailsSheetPlanTest, TheSheetOffersTheInvoiceThenRefundThenDeleteAsAllowed) {
    const auto everyone = [](const QString&) { return true; };
    const auto creator = [](const QString& permission) { return permission != u"payments.refund"; };
    Payment invoiced = detailPayment(PaymentStatus::completed);
    invoiced.invoiceId = QStringLiteral("42");
    Payment refundMethod = detailPayment(PaymentStatus::completed, QStringLiteral("Partial REFUND"));
    struct Case {
        const char* name;
        Payment payment;
        std::function<bool(const QString&)> may;
        QString primary;
        QStringList menu;
    };
    const std::vector<Case> cases = {
        {"invoice, refundable", invoiced, everyone, "invoice", {"refund", "divider", "delete"}},
        {"invoice, pending",
         [&] {
             Payment p = invoiced;
             p.status = PaymentStatus::pending;
             return p;
         }(),
         everyone,
         "invoice",
         {"delete"}},
        {"no invoice, refundable",
         detailPayment(PaymentStatus::completed),
         everyone,
         "refund",
         {"divider", "delete"}},
        {"no invoice, failed", detailPayment(PaymentStatus::failed), everyone, "delete", {}},
        {"a refund cannot be refunded", refundMethod, everyone, "delete", {}},
        {"without the refund right", detailPayment(PaymentStatus::completed), creator, "", {}},
        {"invoice without the refund right", invoiced, creator, "invoice", {}},
    };
    for (const Case& c : cases) {
        const PaymentDetailsSheetPlan plan = PaymentDetailsSheetPlan::of(c.payment, c.may);
        EXPECT_EQ(plan.primary, c.primary) << c.name;
        EXPECT_EQ(plan.menu, c.menu) << c.name;
    }
    Payment inQuickBooks = detailPayment(PaymentStatus::completed);
    inQuickBooks.quickbooksPaymentId = QStringLiteral("qb-1");
    EXPECT_EQ(PaymentDetailsSheetPlan::of(inQuickBooks, everyone).refundLabel,
              QStringLiteral("Refund in QuickBooks"));
    inQuickBooks.gateway = QStringLiteral("QuickBooks");
    EXPECT_EQ(PaymentDetailsSheetPlan::of(inQuickBooks, everyone).refundLabel, QStringLiteral("Refund"));
}

}  // namespace
}  // namespace hm
