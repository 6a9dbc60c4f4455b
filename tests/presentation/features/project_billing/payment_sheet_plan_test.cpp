#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "presentation/features/project_billing/project_payment_detail_sheet.h"
#include "presentation/features/project_billing/request_project_payment_sheet.h"

namespace hm {
namespace {

using A = PaymentSheetAction;

Payment sheetPayment(PaymentStatus status, std::optional<QString> invoiceId = {}) {
    Payment payment;
    payment.id = QStringLiteral("p1");
    payment.status = status;
    payment.paymentMethod = QStringLiteral("Check");
    payment.invoiceId = std::move(invoiceId);
    return payment;
}

TEST(PaymentSheetPlanTest, ActionsByStatus) {
    Payment depositRequest = sheetPayment(PaymentStatus::pending);
    depositRequest.paymentMethod = QStringLiteral("deposit");
    depositRequest.quoteId = QStringLiteral("q1");
    depositRequest.depositPaymentUrl = QStringLiteral("https://pay.example/abc");
    Payment linked = sheetPayment(PaymentStatus::completed);
    linked.quickbooksPaymentId = QStringLiteral("qb-9");
    struct Case {
        const char* name;
        Payment payment;
        bool linkable;
        A primary;
        QList<A> more;
    };
    const Case cases[] = {
        {"a failed payment can only go", sheetPayment(PaymentStatus::failed), true, A::remove, {}},
        {"a completed invoice payment in a connected company",
         sheetPayment(PaymentStatus::completed, QStringLiteral("i1")),
         true,
         A::viewInvoice,
         {A::refund, A::linkQuickBooks, A::edit, A::remove}},
        {"a pending deposit request with its link",
         depositRequest,
         false,
         A::markAsPaid,
         {A::copyLink, A::remove}},
        {"a payment already in QuickBooks is not linked again",
         linked,
         true,
         A::edit,
         {A::refund, A::remove}},
        {"a refunded payment is neither refunded nor edited",
         sheetPayment(PaymentStatus::refunded),
         true,
         A::remove,
         {}},
        {"without a connection there is nothing to link",
         sheetPayment(PaymentStatus::pending),
         false,
         A::edit,
         {A::remove}},
    };
    for (const Case& c : cases) {
        const PaymentSheetPlan plan = PaymentSheetPlan::of(c.payment, c.linkable);
        EXPECT_EQ(plan.primary, c.primary) << c.name;
        EXPECT_EQ(plan.more, c.more) << c.name;
    }
}

TEST(PaymentSheetPlanTest, ChargeRoute) {
    struct Case {
        double amount;
        const char* clientId;
        const char* description;
        const char* route;
    };
    const Case cases[] = {
        {150, "c1", "", "/payments/charge?amount=150.0&clientId=c1&projectId=23"},
        {99.5, "", "   ", "/payments/charge?amount=99.5&clientId=&projectId=23"},
        {10, "c 1&x=y", " Tile & grout ",
         "/payments/charge?amount=10.0&clientId=c%201%26x%3Dy&projectId=23&description=Tile%20%26%20grout"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(projectChargeRoute(c.amount, QString::fromUtf8(c.clientId), QStringLiteral("23"),
                                     QString::fromUtf8(c.description)),
                  QString::fromUtf8(c.route));
    }
}

}  // namespace
}  // namespace hm
