#include "presentation/features/billing/payment_detail_hooks.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/models/app_currency.h"
#include "data/repositories/crm_repository.h"
#include "data/state/billing/payment_actions.h"
#include "data/state/integrations/client_payment_methods_state.h"
#include "data/state/integrations/qb_payment_actions.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/payments/delete_payment_dialog.h"
#include "presentation/common/payments/link_qb_payment_pickers.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"
#include "presentation/common/payments/refund_payment_dialog.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/features/client_sections/section_permissions.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

QCoro::Task<GatewayRefundResult> refundThroughGateway(state::ProviderContainer* container, QString chargeId,
                                                      double amount) {
    const auto actions = container->notifier(qbPaymentActionsProvider);
    const QbPaymentResult result = co_await actions->refundCharge(std::move(chargeId), amount);
    co_return GatewayRefundResult{result.succeeded, result.failureMessage};
}

QCoro::Task<void> recordRefundOf(state::ProviderContainer* container, QString paymentId, double amount) {
    co_await container->notifier(paymentActionsProvider)->refundPayment(std::move(paymentId), amount);
}

QCoro::Task<std::optional<double>> askCorrectedAmount(QWidget* context, double recorded, QString code) {
    auto* dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("correctAmountDialog"));
    dialog->setWindowTitle(uiText(&L::correctPaymentAmount, "Correct amount received"));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 16);
    auto* title = new QLabel(uiText(&L::correctPaymentAmount, "Correct amount received"));
    styleLabel(title, TextRole::titleLarge);
    auto* hint = new QLabel(uiText(&L::correctPaymentAmountHint,
                                   "Use when the amount recorded in the app does not match what the client "
                                   "actually paid. The invoice and order are recalculated."));
    hint->setWordWrap(true);
    hint->setFixedWidth(320);
    styleLabel(hint, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
    AppFormFieldOptions options;
    options.label = uiText(&L::sortByAmount, "Amount");
    options.prefixText = AppCurrencyInfo::symbol(AppCurrencyInfo::fromCode(code)) + QLatin1Char(' ');
    options.inputFormatters = {std::make_shared<CurrencyInputFormatter>(code, false)};
    options.autofocus = true;
    auto* field = new AppFormField(std::move(options));
    field->setText(CurrencyInputFormatter::fieldText(code, recorded));
    auto answer = std::make_shared<std::optional<double>>();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"));
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    auto* save = new QPushButton(uiText(&L::save, "Save"));
    save->setProperty("hmVariant", QStringLiteral("filled"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(save, &QPushButton::clicked, dialog, [dialog, field, answer] {
        const double value = CurrencyInputFormatter::parse(field->text());
        if (!(value > 0)) return;
        *answer = value;
        dialog->accept();
    });
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addWidget(title);
    column->addWidget(hint);
    column->addWidget(field);
    column->addLayout(buttons);
    co_await runDialog(dialog);
    co_return *answer;
}

}  // namespace

PaymentDetailHooks PaymentDetailHooks::shell(state::ProviderContainer& container) {
    PaymentDetailHooks hooks;
    hooks.nav = AccountNavigation::shell();
    hooks.may = signedInPermissions(container);
    state::ProviderContainer* shared = &container;
    hooks.refund = [shared](QWidget* context, Payment payment) -> QCoro::Task<std::optional<bool>> {
        RefundOperations operations;
        operations.refundCharge = [shared](QString chargeId, double amount) {
            return refundThroughGateway(shared, std::move(chargeId), amount);
        };
        operations.recordRefund = [shared](QString paymentId, double amount) {
            return recordRefundOf(shared, std::move(paymentId), amount);
        };
        return RefundPaymentDialog::run(context, std::move(payment), SectionFormats::read(*shared).money,
                                        std::move(operations));
    };
    hooks.confirmDelete = [](QWidget* context, QString amountText,
                             std::optional<QString> quickbooksPaymentId) {
        return DeletePaymentDialog::show(context, std::move(amountText), std::move(quickbooksPaymentId));
    };
    hooks.correctAmount = &askCorrectedAmount;
    hooks.markDepositPaid = [shared](QWidget* context, Payment payment, QString code) -> QCoro::Task<bool> {
        const SectionFormats formats = SectionFormats::read(*shared);
        ManualDepositRequest request{payment.quoteId.value_or(QString()), payment.amount, code, std::nullopt};
        ManualDepositEnvironment environment;
        environment.money = formats.money;
        environment.dates = formats.dates;
        const auto connection = shared->read(quickBooksConnectionProvider);
        if (const auto* value = connection.valueOrNull(); value && value->has_value())
            environment.quickBooksActive = (*value)->isActive;
        return RecordManualDepositDialog::show(
            context, std::move(request), std::move(environment),
            RecordManualDepositDialog::recorderFor(shared->read(crmRepositoryProvider())));
    };
    hooks.linkQuickBooksPayment = [shared](QWidget* context, QString paymentId) {
        return showLinkQbPaymentPicker(context, *shared, std::move(paymentId));
    };
    return hooks;
}

}  // namespace hm
