#include "presentation/common/payments/refund_payment_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "data/models/app_currency.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

bool isQuickBooksGateway(const Payment& payment) {
    return payment.gateway.value_or(QString()).toLower() == QLatin1String("quickbooks");
}

QString successText(bool merchantRecorded) {
    return merchantRecorded ? uiTexts().refundRecordedNoMoneyMoved() : uiTexts().refundProcessed();
}

using RecordRefund = std::function<QCoro::Task<void>(QString, double)>;

void offerRecordRetry(QPointer<QWidget> view, RecordRefund record, QString paymentId, double amount,
                      bool merchantRecorded);

// The card was already refunded: only the record is tried again, never the charge.
QCoro::Task<void> retryRecord(QPointer<QWidget> view, RecordRefund record, QString paymentId, double amount,
                              bool merchantRecorded) {
    bool recorded = true;
    try {
        co_await record(paymentId, amount);
    } catch (...) {
        recorded = false;
    }
    if (!view) co_return;
    if (recorded) {
        SnackBarHelper::showSuccess(view, successText(merchantRecorded));
    } else {
        offerRecordRetry(view, std::move(record), std::move(paymentId), amount, merchantRecorded);
    }
}

void offerRecordRetry(QPointer<QWidget> view, RecordRefund record, QString paymentId, double amount,
                      bool merchantRecorded) {
    SnackBarAction retry{uiTexts().retry(),
                         [=] { retryRecord(view, record, paymentId, amount, merchantRecorded); }};
    SnackBarHelper::showError(view, uiTexts().refundChargedNotRecorded(), 10000, retry);
}

}  // namespace

RefundPlan RefundPlan::of(const Payment& payment) {
    RefundPlan plan;
    plan.maximumAmount = std::abs(payment.amount);
    plan.maximumCents = std::llround(plan.maximumAmount * 100);
    const QString qbId = payment.quickbooksPaymentId.value_or(QString());
    plan.merchantRecorded = isQuickBooksGateway(payment) && payment.quickbooksPaymentId &&
                            payment.transactionId == payment.quickbooksPaymentId;
    // Only a charge that went through a card gateway can be refunded there. A cash or check payment that was
    // merely exported to the books carries a QuickBooks id too, and is refunded by recording it.
    const QString gateway = payment.gateway.value_or(QString()).trimmed();
    plan.gatewayRefund = !qbId.isEmpty() && !gateway.isEmpty() && !isQuickBooksGateway(payment);
    return plan;
}

RefundPaymentDialog::RefundPaymentDialog(const Payment& payment, CurrencyFormatContext money, QWidget* parent)
    : QDialog(parent), plan_(RefundPlan::of(payment)) {
    setObjectName(QStringLiteral("RefundPaymentDialog"));
    const AppLocalizations& texts = uiTexts();
    setWindowTitle(texts.refund());
    setMinimumWidth(400);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);

    auto* title = new QLabel(texts.refund(), this);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title);

    auto* paid =
        new QLabel(texts.paymentAmount() + QStringLiteral(": ") + money.format(plan_.maximumAmount, 2), this);
    paid->setObjectName(QStringLiteral("RefundPaymentAmount"));
    paid->setTextFormat(Qt::PlainText);
    styleLabel(paid, TextRole::bodyMedium);
    column->addWidget(paid);

    const QString code = money.currencyCode();
    AppFormFieldOptions amount;
    amount.label = texts.refundAmount();
    amount.prefixText = AppCurrencyInfo::symbol(AppCurrencyInfo::fromCode(code)) + QLatin1Char(' ');
    amount.inputFormatters = {std::make_shared<CurrencyInputFormatter>(code, false)};
    amount.autofocus = true;
    amount.onFieldSubmitted = [this](const QString&) { confirm(); };
    field_ = new AppFormField(std::move(amount), this);
    field_->setObjectName(QStringLiteral("RefundAmountField"));
    field_->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field_->setText(CurrencyInputFormatter::fieldText(code, plan_.maximumAmount));
    column->addWidget(field_);

    if (plan_.merchantRecorded) {
        auto* notice = new QLabel(texts.refundMerchantAccountNotice(), this);
        notice->setObjectName(QStringLiteral("RefundMerchantNotice"));
        notice->setWordWrap(true);
        QFont font = notice->font();
        font.setPixelSize(13);
        notice->setFont(font);
        notice->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgba(HmFixed::kWarning).name()));
        column->addWidget(notice);
    }

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(texts.cancel(), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* refund = new QPushButton(texts.refund(), this);
    refund->setObjectName(QStringLiteral("RefundConfirmButton"));
    refund->setProperty("hmVariant", QStringLiteral("filled"));
    refund->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }")
                              .arg(QColor::fromRgba(HmFixed::kWarning).name()));
    refund->setDefault(true);
    connect(refund, &QPushButton::clicked, this, [this] { confirm(); });
    actions->addWidget(cancel);
    actions->addWidget(refund);
    column->addLayout(actions);
}

void RefundPaymentDialog::confirm() {
    const qint64 cents = std::llround(CurrencyInputFormatter::parse(field_->text()) * 100);
    if (cents < 1 || cents > plan_.maximumCents) {
        field_->setErrorText(uiTexts().enterValidAmount());
        return;
    }
    amount_ = static_cast<double>(cents) / 100;
    accept();
}

QCoro::Task<std::optional<bool>> RefundPaymentDialog::run(QWidget* context, Payment payment,
                                                          CurrencyFormatContext money,
                                                          RefundOperations operations) {
    QPointer<QWidget> view(context);
    auto* dialog = new RefundPaymentDialog(payment, std::move(money), context);
    QPointer<RefundPaymentDialog> guard(dialog);
    const RefundPlan plan = dialog->plan_;
    co_await runDialog(dialog);
    const std::optional<double> amount = guard ? guard->amount() : std::nullopt;
    if (!amount || !view) co_return std::nullopt;

    if (plan.gatewayRefund) {
        const QString chargeId = payment.transactionId.value_or(QString()).trimmed();
        if (chargeId.isEmpty()) {
            SnackBarHelper::showError(
                view, QStringLiteral("QuickBooks refund unavailable: missing charge ID on this payment."));
            co_return false;
        }
        GatewayRefundResult result;
        std::exception_ptr failure;
        try {
            result = co_await operations.refundCharge(chargeId, *amount);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!view) co_return false;
        if (failure) {
            SnackBarHelper::showApiError(view, failure);
            co_return false;
        }
        if (!result.success) {
            SnackBarHelper::showError(
                view, result.declineMessage.value_or(QStringLiteral("QuickBooks refund failed.")));
            co_return false;
        }
    }

    std::exception_ptr failure;
    try {
        co_await operations.recordRefund(payment.id, *amount);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!view) co_return !failure;
    if (failure) {
        if (plan.gatewayRefund) {
            offerRecordRetry(view, operations.recordRefund, payment.id, *amount, plan.merchantRecorded);
        } else {
            SnackBarHelper::showApiError(view, failure);
        }
        co_return false;
    }
    SnackBarHelper::showSuccess(view, successText(plan.merchantRecorded));
    co_return true;
}

}  // namespace hm
