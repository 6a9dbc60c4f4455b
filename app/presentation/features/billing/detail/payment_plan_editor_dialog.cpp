#include "presentation/features/billing/detail/payment_plan_editor_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/detail/invoice_plan_rules.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

PaymentPlanEditorDialog::PaymentPlanEditorDialog(std::shared_ptr<PaymentPlanEditorRows> rows,
                                                 QString currency, QWidget* parent)
    : QDialog(parent), rows_(std::move(rows)), currency_(std::move(currency)) {
    setObjectName(QStringLiteral("PaymentPlanEditorDialog"));
    const AppLocalizations& texts = uiTexts();
    setWindowTitle(texts.editPaymentPlan());
    setFixedWidth(440);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->setSpacing(10);
    auto* heading = new QLabel(texts.editPaymentPlan(), this);
    styleLabel(heading, TextRole::titleLarge, {}, QFont::DemiBold);
    outer->addWidget(heading);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMaximumHeight(320);
    auto* listBox = new QWidget;
    list_ = new QVBoxLayout(listBox);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(6);
    scroll->setWidget(listBox);
    outer->addWidget(scroll);
    auto* add =
        new QPushButton(glyphIcon(0xe145, 18, hmColors(this)[u"primary"]), texts.addInstallment(), this);
    add->setObjectName(QStringLiteral("planEditorAdd"));
    add->setProperty("hmVariant", QStringLiteral("text"));
    connect(add, &QPushButton::clicked, this, [this] { addRow(); });
    outer->addWidget(add, 0, Qt::AlignLeft);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    outer->addWidget(divider);
    remainder_ = new QLabel(this);
    remainder_->setObjectName(QStringLiteral("planEditorRemainder"));
    outer->addWidget(remainder_);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(texts.cancel(), this);
    cancel->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    save_ = new QPushButton(texts.save(), this);
    save_->setObjectName(QStringLiteral("planEditorSave"));
    save_->setProperty("hmVariant", QStringLiteral("filled"));
    save_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, [this] {
        if (rows_->balanced()) accept();
    });
    actions->addWidget(cancel);
    actions->addWidget(save_);
    outer->addLayout(actions);
    rebuildRows();
}

void PaymentPlanEditorDialog::rebuildRows() {
    while (QLayoutItem* item = list_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    fields_.clear();
    const HmColors& colors = hmColors(this);
    const auto& rows = rows_->rows();
    for (int index = 0; index < int(rows.size()); ++index) {
        auto* line = new QWidget;
        line->setObjectName(QStringLiteral("planEditorRow"));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        auto* number = new QLabel(QStringLiteral("#") + QString::number(index + 1), line);
        styleLabel(number, TextRole::labelLarge, colors[u"muted"], QFont::DemiBold);
        number->setFixedWidth(28);
        row->addWidget(number);
        AppFormFieldOptions amount;
        amount.prefixText = quoteCurrencySymbol(currency_) + QLatin1Char(' ');
        amount.inputFormatters = {std::make_shared<CurrencyInputFormatter>(currency_)};
        amount.onChanged = [this, index](const QString& text) {
            rows_->setAmountText(index, text);
            refreshRemainder();
        };
        auto* field = new AppFormField(amount, line);
        field->setObjectName(QStringLiteral("planEditorAmount"));
        field->setText(rows[size_t(index)].amountText);
        fields_.append(field);
        row->addWidget(field, 1);
        auto* date = new QPushButton(glyphIcon(0xe935, 16, colors[u"muted"]),
                                     DateRangeField::dateText(rows[size_t(index)].dueDate), line);
        date->setObjectName(QStringLiteral("planEditorDate"));
        date->setProperty("hmVariant", QStringLiteral("outlined"));
        connect(date, &QPushButton::clicked, this, [this, index, date] {
            const QDate current = rows_->rows()[size_t(index)].dueDate;
            if (auto picked =
                    DateRangeField::calendarPicker(this, current, QDate(2020, 1, 1), QDate(2035, 1, 1))) {
                rows_->setDueDate(index, *picked);
                date->setText(DateRangeField::dateText(*picked));
            }
        });
        row->addWidget(date);
        auto* remove = new QToolButton(line);
        remove->setObjectName(QStringLiteral("planEditorRemove"));
        remove->setIcon(glyphIcon(0xe872, 18, QColor::fromRgba(0xFFBF2E28)));
        remove->setAutoRaise(true);
        remove->setEnabled(rows_->mayRemove());
        connect(remove, &QToolButton::clicked, this, [this, index] { removeRow(index); });
        row->addWidget(remove);
        list_->addWidget(line);
    }
    refreshRemainder();
}

void PaymentPlanEditorDialog::refreshRemainder() {
    const bool balanced = rows_->balanced();
    // Never masked: the user is typing the amounts this figure checks.
    remainder_->setText(uiTexts().remainingToAllocate(quoteMoneyText(currency_, rows_->remainder())));
    styleLabel(remainder_, TextRole::titleSmall, QColor::fromRgba(balanced ? 0xFF2B7A48 : 0xFFBF2E28),
               QFont::DemiBold);
    save_->setEnabled(balanced);
}

void PaymentPlanEditorDialog::setAmount(int index, const QString& text) {
    if (index < 0 || index >= fields_.size()) return;
    fields_[index]->setText(text);
    rows_->setAmountText(index, fields_[index]->text());
    refreshRemainder();
}

void PaymentPlanEditorDialog::addRow() {
    rows_->add();
    rebuildRows();
}

void PaymentPlanEditorDialog::removeRow(int index) {
    if (!rows_->mayRemove()) return;
    rows_->remove(index);
    rebuildRows();
}

QCoro::Task<bool> PaymentPlanEditorDialog::ask(QWidget* context, std::shared_ptr<PaymentPlanEditorRows> rows,
                                               QString currency) {
    QPointer<PaymentPlanEditorDialog> dialog =
        new PaymentPlanEditorDialog(std::move(rows), std::move(currency), context);
    const int result = co_await runDialog(dialog);
    co_return result == QDialog::Accepted;
}

}  // namespace hm
