#include "presentation/features/project_estimate/estimate_payment_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/models/app_currency.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

using L = AppLocalizations;

EstimatePaymentDialog::EstimatePaymentDialog(const ProjectEstimate& estimate, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("EstimatePaymentDialog"));
    const AppLocalizations& texts = uiTexts();
    setWindowTitle(texts.recordPayment());
    setFixedWidth(420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    auto* title = new QLabel(texts.recordPayment(), this);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(title);
    AppFormFieldOptions amount;
    amount.label = texts.amount();
    amount.prefixText =
        AppCurrencyInfo::symbol(AppCurrencyInfo::fromCode(estimate.currency)) + QLatin1Char(' ');
    amount.inputFormatters = {std::make_shared<CurrencyInputFormatter>(estimate.currency)};
    amount_ = new AppFormField(amount, this);
    amount_->setObjectName(QStringLiteral("estimatePaymentAmount"));
    amount_->setText(CurrencyInputFormatter::fieldText(estimate.currency, estimate.total));
    layout->addWidget(amount_);
    AppDropdownFieldOptions method;
    method.label = texts.paymentMethod();
    // The field keeps no choice of its own: the dialog stores it and sets it back.
    method.onChanged = [this](const QVariant& value) {
        method_ = value.toString();
        if (auto* field = findChild<AppDropdownField*>(QStringLiteral("estimatePaymentMethod")))
            field->setValue(value);
    };
    method.items = {{QStringLiteral("cash"), texts.cash(), std::nullopt, QString()},
                    {QStringLiteral("check"), texts.commissionPaymentMethodCheck(), std::nullopt, QString()},
                    {QStringLiteral("credit_card"), texts.bankCreditCard(), std::nullopt, QString()},
                    {QStringLiteral("bank_transfer"), texts.commissionPaymentMethodBankTransfer(),
                     std::nullopt, QString()},
                    {QStringLiteral("other"), texts.accountTypeOther(), std::nullopt, QString()}};
    auto* methodField = new AppDropdownField(method, this);
    methodField->setObjectName(QStringLiteral("estimatePaymentMethod"));
    layout->addWidget(methodField);
    AppFormFieldOptions reference;
    reference.label = texts.reference();
    reference_ = new AppFormField(reference, this);
    reference_->setObjectName(QStringLiteral("estimatePaymentReference"));
    layout->addWidget(reference_);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(texts.cancel(), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* save = new QPushButton(texts.save(), this);
    save->setObjectName(QStringLiteral("estimatePaymentSave"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { submit(); });
    actions->addWidget(cancel);
    actions->addWidget(save);
    layout->addLayout(actions);
}

void EstimatePaymentDialog::submit() {
    answer_ =
        EstimatePaymentEntry{CurrencyInputFormatter::parse(amount_->text()), method_, reference_->text()};
    accept();
}

QCoro::Task<std::optional<EstimatePaymentEntry>> EstimatePaymentDialog::ask(QWidget* context,
                                                                            ProjectEstimate estimate) {
    QPointer<EstimatePaymentDialog> dialog = new EstimatePaymentDialog(estimate, context);
    co_await runDialog(dialog);
    co_return dialog ? dialog->answer() : std::nullopt;
}

QCoro::Task<std::optional<QString>> EstimatePaymentDialog::askNotes(QWidget* context, QString notes) {
    auto* box = new QDialog(context);
    box->setObjectName(QStringLiteral("EstimateNotesDialog"));
    box->setWindowTitle(uiText(&L::supplierNotes, "Notes"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 20, 24, 16);
    auto* editor = new QPlainTextEdit(box);
    editor->setPlainText(notes);
    editor->setMaximumWidth(480);
    editor->setMinimumHeight(120);
    layout->addWidget(editor);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), box);
    QObject::connect(cancel, &QPushButton::clicked, box, &QDialog::reject);
    auto* save = new QPushButton(uiText(&L::save, "Save"), box);
    auto answer = std::make_shared<std::optional<QString>>();
    QObject::connect(save, &QPushButton::clicked, box, [box, editor, answer] {
        *answer = editor->toPlainText().trimmed();
        box->accept();
    });
    actions->addWidget(cancel);
    actions->addWidget(save);
    layout->addLayout(actions);
    co_await runDialog(box);
    co_return *answer;
}

}  // namespace hm
