#include "presentation/features/quotes/installment_edit_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {

using L = AppLocalizations;

InstallmentEditDialog::InstallmentEditDialog(const QString& currency, int number, double amount,
                                             const QDateTime& due, QWidget* parent,
                                             InstallmentEditLimits limits)
    : QDialog(parent), due_(due), limits_(std::move(limits)) {
    setObjectName(QStringLiteral("InstallmentEditDialog"));
    const QString title = !limits_.title.isEmpty() ? limits_.title
                                                   : uiText(&L::installment, "Installment") +
                                                         QStringLiteral(" #") + QString::number(number);
    setWindowTitle(title);
    setMinimumWidth(380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(14);
    auto* heading = new QLabel(title, this);
    styleLabel(heading, TextRole::titleLarge, {}, QFont::DemiBold);
    layout->addWidget(heading);
    AppFormFieldOptions options;
    options.label = uiText(&L::amount, "Amount");
    options.prefixText = quoteCurrencySymbol(currency) + QLatin1Char(' ');
    options.inputFormatters = {std::make_shared<CurrencyInputFormatter>(currency)};
    amount_ = new AppFormField(options, this);
    amount_->setObjectName(QStringLiteral("installmentAmount"));
    amount_->setText(CurrencyInputFormatter::fieldText(currency, amount));
    layout->addWidget(amount_);
    auto* dateLabel = new QLabel(uiText(&L::dueDateLabel, "Due Date"), this);
    styleLabel(dateLabel, TextRole::labelMedium);
    layout->addWidget(dateLabel);
    dateButton_ = new QPushButton(glyphIcon(0xe935, 18, Qt::darkGray), QString(), this);
    dateButton_->setObjectName(QStringLiteral("installmentDueDate"));
    dateButton_->setProperty("hmVariant", QStringLiteral("outlined"));
    connect(dateButton_, &QPushButton::clicked, this, [this] {
        const QDate today = QDate::currentDate();
        const QDate first = limits_.firstDate.isValid() ? limits_.firstDate : today;
        const QDate last = limits_.lastDate.isValid() ? limits_.lastDate : today.addDays(1095);
        if (auto picked = DateRangeField::calendarPicker(this, due_.date(), first, last)) {
            setDueDate(*picked);
        }
    });
    layout->addWidget(dateButton_, 0, Qt::AlignLeft);
    refreshDate();
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* save = new QPushButton(uiText(&L::save, "Save"), this);
    save->setObjectName(QStringLiteral("installmentSave"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { submit(); });
    actions->addWidget(cancel);
    actions->addWidget(save);
    layout->addLayout(actions);
}

void InstallmentEditDialog::setDueDate(const QDate& date) {
    due_ = QDateTime(date, due_.time());
    refreshDate();
}

void InstallmentEditDialog::refreshDate() {
    dateButton_->setText(DateRangeField::dateText(due_.date()));
}

void InstallmentEditDialog::submit() {
    const double amount = CurrencyInputFormatter::parse(amount_->text());
    if (limits_.positiveOnly && amount <= 0) return;
    answer_ = std::make_pair(amount, due_);
    accept();
}

QCoro::Task<std::optional<std::pair<double, QDateTime>>> InstallmentEditDialog::ask(QWidget* context,
                                                                                    QString currency,
                                                                                    int number, double amount,
                                                                                    QDateTime due) {
    auto asked =
        askWithin(context, std::move(currency), number, amount, std::move(due), InstallmentEditLimits());
    co_return co_await std::move(asked);
}

QCoro::Task<std::optional<std::pair<double, QDateTime>>> InstallmentEditDialog::askWithin(
    QWidget* context, QString currency, int number, double amount, QDateTime due,
    InstallmentEditLimits limits) {
    QPointer<InstallmentEditDialog> dialog =
        new InstallmentEditDialog(currency, number, amount, due, context, std::move(limits));
    co_await runDialog(dialog);
    co_return dialog ? dialog->answer() : std::nullopt;
}

}  // namespace hm
