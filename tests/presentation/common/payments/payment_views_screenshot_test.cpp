#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QVBoxLayout>

#include "presentation/common/payments/card_fee_notice.h"
#include "presentation/common/payments/delete_payment_dialog.h"
#include "presentation/common/payments/payment_method_picker_sheet.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/payments/quote_deposit_payment_tile.h"
#include "presentation/common/payments/quote_deposit_pending_card.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"
#include "presentation/common/payments/refund_payment_dialog.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "presentation/common/quickbooks/quickbooks_only_badge.h"
#include "presentation/common/quickbooks/quickbooks_sync_row.h"
#include "presentation/theme/app_theme.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

// Pictures of the payment views for a person to look at: written only when HM_SCREENSHOT_DIR names a folder.
class PaymentViewsScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir_.isEmpty()) GTEST_SKIP() << "HM_SCREENSHOT_DIR not set";
        QDir().mkpath(dir_);
        AppTheme::apply(AppTheme::lightTheme());
    }
    void save(QWidget* widget, const char* name) {
        widget->show();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        EXPECT_TRUE(
            test::grabToPng(widget, dir_ + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    }
    QString dir_;
};

PaymentMethod shotMethod(const char* id, const char* name, const char* gateway = nullptr) {
    PaymentMethod m;
    m.id = QString::fromLatin1(id);
    m.name = QString::fromLatin1(name);
    if (gateway) {
        m.paymentGatewayId = QStringLiteral("g");
        m.gatewayName = QString::fromLatin1(gateway);
    }
    return m;
}

TEST_F(PaymentViewsScreenshotTest, Dialogs) {
    ManualDepositEnvironment environment;
    environment.quickBooksActive = true;
    RecordManualDepositDialog deposit(
        {QStringLiteral("q1"), 1250, QStringLiteral("USD"), QStringLiteral("Q-1042")}, environment, {},
        nullptr);
    save(&deposit, "record_manual_deposit");

    Payment paid;
    paid.id = QStringLiteral("p1");
    paid.amount = 840.5;
    paid.gateway = QStringLiteral("quickbooks");
    paid.quickbooksPaymentId = QStringLiteral("88");
    paid.transactionId = QStringLiteral("88");
    RefundPaymentDialog refund(paid, {QStringLiteral("USD"), LocaleId::fromTag(QStringLiteral("en-US"))},
                               nullptr);
    save(&refund, "refund_payment");

    DeletePaymentDialog remove(QStringLiteral("$840.50"), nullptr);
    save(&remove, "delete_payment_quickbooks");
}

TEST_F(PaymentViewsScreenshotTest, ViewsAndFields) {
    QWidget page;
    page.resize(560, 1100);
    page.setAutoFillBackground(true);
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto* selector = new PaymentMethodSelectorField({shotMethod("2", "Visa", "Stripe Payments"), {}, [] {}});
    selector->setMethods({shotMethod("2", "Visa", "Stripe Payments")});
    column->addWidget(selector);
    column->addWidget(new SurchargeOverrideField(CardFeeDefault{true, {}, 2.5}, std::nullopt, {}));
    column->addWidget(new CardFeeNotice(CardFeeDefault{true, {}, 3}));
    QuoteDepositPayment pending;
    pending.number = QStringLiteral("DEP-0007");
    pending.description = QStringLiteral("50% deposit for kitchen countertops");
    pending.paymentUrl = QStringLiteral("https://pay.example.com/deposit/7");
    column->addWidget(
        new QuoteDepositPaymentTile(pending, QStringLiteral("q1"), QStringLiteral("$1,250.00"), true));
    QuoteDepositPendingCardOptions card;
    card.quoteId = QStringLiteral("q1");
    card.amount = 1250;
    card.paymentId = QStringLiteral("p1");
    card.wrapInCard = true;
    card.onSendEmail = [] {};
    QuoteDepositPendingActions actions;
    actions.hasQuickBooksConnection = true;
    column->addWidget(new QuoteDepositPendingCard(card, actions));
    column->addWidget(new QuickBooksSyncRow(QStringLiteral("synced"), QDateTime::currentDateTime(), false));
    column->addWidget(new QuickBooksOnlyBadge, 0, Qt::AlignLeft);
    column->addStretch(1);
    save(&page, "payment_views");

    PaymentMethodPickerSheet sheet(
        {shotMethod("1", "Card online", "Stripe"), shotMethod("2", "QB Payments card", "Intuit"), shotMethod("3", "Cash"),
         shotMethod("4", "Bank Check"), shotMethod("5", "Pix"), shotMethod("6", "Zelle")},
        shotMethod("3", "Cash"), {}, {});
    sheet.resize(480, 640);
    sheet.show();
    sheet.setFocus();
    sheet.setAutoFillBackground(true);
    save(&sheet, "payment_method_picker");
}

}  // namespace
}  // namespace hm
