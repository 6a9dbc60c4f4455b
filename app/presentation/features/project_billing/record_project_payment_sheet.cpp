#include "presentation/features/project_billing/record_project_payment_sheet.h"
#include "presentation/features/billing/payment_screen_hooks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/json/json.h"
#include "data/models/app_currency.h"
#include "data/state/billing/billing_state.h"
#include "data/state/billing/payment_actions.h"
#include "data/state/billing/payment_bodies.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/quote_lookups.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/support/medium_date_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/payment_amount_checks.h"
#include "presentation/features/client_sections/section_money.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

namespace {

using L = AppLocalizations;

QString recordOptionalLabel(const QString& label) {
    return label + QStringLiteral(" (") + uiText(&L::optional, "Optional") + u')';
}

}  // namespace

RecordProjectPaymentSheet::RecordProjectPaymentSheet(state::ProviderContainer& container,
                                                     RecordProjectPaymentInput input,
                                                     PaymentScreenHooks hooks, AppBottomSheet* sheet,
                                                     QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , input_(std::move(input))
    , sheet_(sheet)
    , hooks_(std::move(hooks))
    , paymentDate_(QDate::currentDate()) {
    setObjectName(QStringLiteral("recordProjectPaymentSheet"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(16, 0, 16, 8);
    column->setSpacing(0);
    auto* title = new QLabel(uiText(&L::recordPayment, "Record Payment"));
    styleLabel(title, TextRole::titleLarge, {}, 600);
    column->addWidget(title);
    column->addSpacing(2);
    auto* helper =
        new QLabel(uiText(&L::recordPaymentForProjectHelper,
                          "Record a payment directly against this job — no invoice or estimate required."));
    helper->setWordWrap(true);
    styleLabel(helper, TextRole::bodySmall, AppTheme::current().scheme.onSurfaceVariant);
    column->addWidget(helper);
    column->addSpacing(24);

    const QString code = SectionFormats::read(container_).money.currencyCode();
    AppFormFieldOptions amount = paymentAmountOptions(code, true);
    amount.autofocus = true;
    amount.validator = [](const QString& text) { return receiptAmountProblem(text); };
    amount_ = new AppFormField(std::move(amount));
    amount_->setObjectName(QStringLiteral("recordProjectPaymentAmount"));
    // In the user's own currency marks, as the field's formatter reads them back.
    if (input_.amount && *input_.amount > 0)
        amount_->setText(CurrencyInputFormatter::fieldText(code, *input_.amount));
    column->addWidget(amount_);
    column->addSpacing(16);

    PaymentMethodFieldParts method = companyPaymentMethodField(
        container_, hooks_, [this](const PaymentMethod& chosen) { method_ = chosen; });
    methodField_ = method.field;
    watches_.push_back(std::move(method.feed));
    column->addWidget(methodField_);
    column->addSpacing(16);
    column->addWidget(paymentDateField(
        hooks_, this, [this] { return paymentDate_; },
        [this](QDate date) {
            paymentDate_ = date;
            dateText_->setText(mediumDateText(date));
        },
        &dateText_));
    dateText_->setText(mediumDateText(paymentDate_));
    column->addSpacing(16);

    AppFormFieldOptions description;
    description.label = recordOptionalLabel(uiText(&L::description, "Description"));
    description_ = new AppFormField(std::move(description));
    description_->setObjectName(QStringLiteral("recordProjectPaymentDescription"));
    column->addWidget(description_);
    column->addSpacing(16);
    AppFormFieldOptions reference;
    reference.label = recordOptionalLabel(uiText(&L::referenceNumber, "Reference Number"));
    reference_ = new AppFormField(std::move(reference));
    reference_->setObjectName(QStringLiteral("recordProjectPaymentReference"));
    column->addWidget(reference_);
    column->addSpacing(16);
    notes_ = AppFormField::multiline(recordOptionalLabel(uiText(&L::supplierNotes, "Notes")), nullptr, {}, 2);
    notes_->setObjectName(QStringLiteral("recordProjectPaymentNotes"));
    column->addWidget(notes_);
    column->addSpacing(24);

    submit_ = new QPushButton(uiText(&L::recordPayment, "Record Payment"));
    submit_->setObjectName(QStringLiteral("recordProjectPaymentSubmit"));
    submit_->setProperty("hmVariant", QStringLiteral("filled"));
    submit_->setMinimumHeight(48);
    submit_->setIcon(glyphIcon(Glyph::check, 18, AppTheme::current().scheme.onPrimary));
    connect(submit_, &QPushButton::clicked, this, [this] { submit(); });
    column->addWidget(submit_);
    column->addSpacing(8);
    column->addStretch(1);
    scroll->setWidget(holder);
    outer->addWidget(scroll, 1);
}

RecordProjectPaymentSheet::~RecordProjectPaymentSheet() = default;

void RecordProjectPaymentSheet::setPaymentDate(const QDate& date) {
    paymentDate_ = date;
    dateText_->setText(mediumDateText(date));
}

QCoro::Task<> RecordProjectPaymentSheet::show(state::ProviderContainer& container, QWidget* context,
                                              RecordProjectPaymentInput input) {
    PaymentScreenHooks hooks = PaymentScreenHooks::shell(container);
    co_await AppBottomSheet::show(context, [&container, input, hooks](AppBottomSheet* sheet) -> QWidget* {
        return new RecordProjectPaymentSheet(container, input, hooks, sheet);
    });
}

QCoro::Task<> RecordProjectPaymentSheet::submit() {
    if (submitting_) co_return;
    if (!amount_->validate()) {
        SnackBarHelper::showError(this, uiText(&L::missingRequiredFields, "Missing required fields"));
        co_return;
    }
    if (!method_) {
        SnackBarHelper::showError(this,
                                  uiText(&L::pleaseSelectPaymentMethod, "Please select a payment method"));
        co_return;
    }
    submitting_ = true;
    submit_->setEnabled(false);
    PaymentEntry entry;
    entry.amount = CurrencyInputFormatter::parse(amount_->text());
    entry.method = method_->name;
    entry.paymentDate = paymentDate_;
    entry.reference = reference_->text();
    entry.notes = notes_->text();
    Json body =
        projectPaymentBody(entry, {input_.projectId, input_.invoiceId, input_.quoteId, description_->text()});
    QPointer<RecordProjectPaymentSheet> self(this);
    try {
        auto actions = container_.notifier(paymentActionsProvider);
        auto call = actions->createPayment(std::move(body));
        co_await std::move(call);
        if (!self) co_return;
        container_.invalidate(projectPaymentsProvider(input_.projectId));
        container_.invalidate(projectInvoicesProvider(input_.projectId));
        invalidateFamily(container_, quotesListProvider);
        QWidget* window = sheet_ ? sheet_->parentWidget() : nullptr;
        if (sheet_) sheet_->finish(true);
        SnackBarHelper::showSuccess(window ? window : this,
                                    uiText(&L::paymentRecordedSuccessfully, "Payment recorded successfully"));
        co_return;
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
    }
    if (!self) co_return;
    submitting_ = false;
    submit_->setEnabled(true);
}

}  // namespace hm
