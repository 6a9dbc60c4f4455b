// The money sections of QuoteFormScreen: discount, totals and tax, payment terms, status and notes.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/date_range_field.h"
#include "presentation/common/forms/numeric_input_formatter.h"
#include "presentation/common/forms/tappable_row.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/quotes/quote_form_model.h"
#include "presentation/features/quotes/quote_form_screen.h"
#include "presentation/features/quotes/quote_line_row.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

// A label on the left and a figure on the right; the figure label is returned.
QLabel* quoteFigureRow(QVBoxLayout* column, const QString& caption, const QString& objectName,
                       QWidget* parent, bool strong = false) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption, parent);
    styleLabel(label, strong ? TextRole::titleMedium : TextRole::bodyMedium);
    auto* value = new QLabel(parent);
    value->setObjectName(objectName);
    styleLabel(value, strong ? TextRole::headlineSmall : TextRole::bodyLarge, {}, strong ? QFont::Bold : 0);
    row->addWidget(label, 1);
    row->addWidget(value, 0, Qt::AlignRight);
    column->addLayout(row);
    return value;
}

QString quoteStatusLabel(QuoteStatus status) {
    const QString name = enumJsonText(status);
    return name.left(1).toUpper() + name.mid(1);
}

QWidget* quoteSwitchRow(const QString& title, const QString& subtitle, bool on, const QString& objectName,
                        std::function<void(bool)> onToggled, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    auto* texts = new QVBoxLayout;
    auto* heading = new QLabel(title, row);
    styleLabel(heading, TextRole::bodyLarge);
    texts->addWidget(heading);
    if (!subtitle.isEmpty()) {
        auto* hint = new QLabel(subtitle, row);
        hint->setWordWrap(true);
        styleLabel(hint, TextRole::bodySmall, hmColors(row)[u"muted"]);
        texts->addWidget(hint);
    }
    layout->addLayout(texts, 1);
    auto* toggle = new ToggleSwitch(row);
    toggle->setObjectName(objectName);
    toggle->setChecked(on);
    QObject::connect(toggle, &ToggleSwitch::toggled, row, std::move(onToggled));
    layout->addWidget(toggle);
    return row;
}

}  // namespace

QWidget* QuoteFormScreen::buildDiscountCard() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    QBoxLayout* pair = pairLayout(nullptr, nullptr);
    AppDropdownFieldOptions type;
    type.label = uiText(&L::discountType, "Discount Type");
    type.helperText = uiText(&L::quoteDiscountHelper, "Discount applied to the subtotal of all items");
    type.items = {
        {QStringLiteral("none"), uiText(&L::noDiscount, "No discount"), std::nullopt, QString()},
        {QStringLiteral("percentage"), uiText(&L::percentage, "Percentage"), std::nullopt, QString()},
        {QStringLiteral("fixed"), uiText(&L::fixedAmount, "Fixed Amount"), std::nullopt, QString()}};
    type.value = model_->discountType;
    type.onChanged = [this](const QVariant& value) {
        model_->discountType = value.isValid() ? value.toString() : QStringLiteral("none");
        model_->followBalance();
        QMetaObject::invokeMethod(
            this, [this] { rebuild(); }, Qt::QueuedConnection);
    };
    auto* typeField = new AppDropdownField(type, content);
    typeField->setObjectName(QStringLiteral("discountTypeField"));
    pair->addWidget(typeField, 1, Qt::AlignTop);
    if (model_->discountType != u"none") {
        AppFormFieldOptions value;
        value.label = uiText(&L::discountValue, "Discount Value");
        if (model_->discountType == u"fixed")
            value.prefixText = quoteCurrencySymbol(model_->currency()) + QLatin1Char(' ');
        value.inputFormatters = {std::make_shared<NumericInputFormatter>(
            2, 0.0, model_->discountType == u"percentage" ? std::optional<double>(100) : std::nullopt)};
        value.onChanged = [this](const QString& text) {
            model_->discountValueText = text;
            model_->followBalance();
            refreshFigures();
        };
        auto* valueField = new AppFormField(value, content);
        valueField->setObjectName(QStringLiteral("discountValueField"));
        valueField->setText(model_->discountValueText);
        pair->addWidget(valueField, 1, Qt::AlignTop);
    }
    column->addLayout(pair);
    auto* box = new QFrame(content);
    box->setObjectName(QStringLiteral("discountBox"));
    box->setStyleSheet(QStringLiteral("#discountBox { background: %1; border-radius: 10px; }")
                           .arg(QColor(0x2B, 0x7A, 0x48, 28).name(QColor::HexArgb)));
    auto* boxRow = new QVBoxLayout(box);
    boxRow->setContentsMargins(12, 8, 12, 8);
    figures_->discountBoxAmount =
        quoteFigureRow(boxRow, uiText(&L::discount, "Discount"), QStringLiteral("discountBoxAmount"), box);
    figures_->discountBox = box;
    column->addWidget(box);
    return new SectionCard({.title = uiText(&L::generalDiscount, "General Discount"), .icon = 0xe54e},
                           content);
}

QWidget* QuoteFormScreen::buildTotalsCard() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (!model_->taxesEnabled()) {
        AppFormFieldOptions rate;
        rate.label = uiText(&L::taxRate, "Tax Rate") + QStringLiteral(" (%)");
        rate.helperText =
            uiText(&L::quoteTaxRateHelper, "Tax percentage applied to the total after discounts");
        rate.prefixIcon = char16_t(0xeb58);  // percent
        rate.inputFormatters = {std::make_shared<NumericInputFormatter>(2, 0.0, 100.0)};
        rate.onChanged = [this](const QString& text) {
            model_->legacyTaxRateText = text;
            model_->followBalance();
            refreshFigures();
        };
        auto* rateField = new AppFormField(rate, content);
        rateField->setObjectName(QStringLiteral("legacyTaxRateField"));
        rateField->setText(model_->legacyTaxRateText);
        column->addWidget(rateField);
    } else {
        auto* note = new QLabel(uiText(&L::perItemTax, "Per-Item Tax"), content);
        note->setObjectName(QStringLiteral("perItemTaxNote"));
        note->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 8px 12px;")
                                .arg(QColor(0xFF, 0x98, 0x00, 36).name(QColor::HexArgb)));
        column->addWidget(note);
    }
    figures_->subtotal =
        quoteFigureRow(column, QStringLiteral("Subtotal"), QStringLiteral("totalsSubtotal"), content);
    auto* discountRow = new QWidget(content);
    auto* discountColumn = new QVBoxLayout(discountRow);
    discountColumn->setContentsMargins(0, 0, 0, 0);
    figures_->discountRowAmount = quoteFigureRow(discountColumn, uiText(&L::discount, "Discount"),
                                                 QStringLiteral("totalsDiscount"), discountRow);
    figures_->discountRow = discountRow;
    column->addWidget(discountRow);
    if (model_->hasInstallation()) {
        column->addWidget(quoteSwitchRow(
            uiText(&L::includeInstallation, "Include installation"),
            uiText(&L::includeInstallationDescription, ""), model_->includesInstallation(),
            QStringLiteral("includeInstallation"),
            [this](bool on) {
                model_->setIncludeInstallation(on);
                model_->followBalance();
                QMetaObject::invokeMethod(
                    this, [this] { rebuild(); }, Qt::QueuedConnection);
            },
            content));
    }
    const auto categories = model_->taxByCategory();
    if (model_->taxesEnabled() && !categories.isEmpty()) {
        auto* breakdown = new QFrame(content);
        breakdown->setObjectName(QStringLiteral("taxBreakdown"));
        breakdown->setStyleSheet(
            QStringLiteral("#taxBreakdown { border: 1px solid %1; border-radius: 10px; }")
                .arg(hmColors(this)[u"line"].name()));
        auto* inner = new QVBoxLayout(breakdown);
        inner->setContentsMargins(12, 10, 12, 10);
        auto* heading = new QLabel(uiText(&L::taxBreakdown, "Tax Breakdown"), breakdown);
        styleLabel(heading, TextRole::titleSmall, {}, QFont::DemiBold);
        inner->addWidget(heading);
        for (const auto& [category, amount] : categories) {
            auto* row = new QHBoxLayout;
            const bool taxed = model_->isCategoryTaxed(category);
            auto* icon = new QLabel(breakdown);
            icon->setPixmap(glyphPixmap(taxCategoryGlyph(category), 18,
                                        taxed ? hmColors(this)[u"primary"] : hmColors(this)[u"muted"]));
            row->addWidget(icon);
            row->addWidget(new QLabel(taxCategoryLocalizedName(category, uiTexts()), breakdown), 1);
            auto* value = new QLabel(money(amount), breakdown);
            row->addWidget(value);
            auto* toggle = new ToggleSwitch(breakdown);
            toggle->setObjectName(QStringLiteral("categoryTaxed_") + taxCategoryName(category));
            toggle->setChecked(taxed);
            const TaxCategory which = category;
            connect(toggle, &ToggleSwitch::toggled, this, [this, which](bool on) {
                model_->setCategoryTaxable(which, on);
                model_->followBalance();
                QMetaObject::invokeMethod(
                    this, [this] { rebuild(); }, Qt::QueuedConnection);
            });
            row->addWidget(toggle);
            inner->addLayout(row);
        }
        figures_->tax = quoteFigureRow(inner, uiText(&L::tax, "Tax"), QStringLiteral("totalsTax"), breakdown);
        column->addWidget(breakdown);
    } else {
        figures_->tax = quoteFigureRow(column, uiText(&L::tax, "Tax"), QStringLiteral("totalsTax"), content);
    }
    figures_->total =
        quoteFigureRow(column, QStringLiteral("Total"), QStringLiteral("totalsTotal"), content, true);
    return new SectionCard({.title = QStringLiteral("Total & ") + uiText(&L::tax, "Tax"), .icon = 0xea5f},
                           content);
}

void QuoteFormScreen::afterPaymentChange(bool recompute) {
    if (recompute && model_->paymentTerms == u"installments") model_->calculateInstallments();
    QMetaObject::invokeMethod(
        this, [this] { rebuild(); }, Qt::QueuedConnection);
}

QWidget* QuoteFormScreen::buildPaymentCard() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    AppDropdownFieldOptions terms;
    terms.label = uiText(&L::paymentTerms, "Payment Terms");
    terms.helperText = uiText(&L::quotePaymentTermsHelper, "Defines how the client should pay");
    terms.items = {
        {QStringLiteral("cash"), uiText(&L::cash, "Cash"), std::nullopt, QString()},
        {QStringLiteral("installments"), uiText(&L::installments, "Installments"), std::nullopt, QString()},
        {QStringLiteral("custom"), uiText(&L::customPayment, "Custom"), std::nullopt, QString()}};
    terms.value = model_->paymentTerms;
    terms.onChanged = [this](const QVariant& value) {
        model_->paymentTerms = value.isValid() ? value.toString() : QStringLiteral("custom");
        if (model_->paymentTerms == u"cash") model_->depositRequired = false;
        afterPaymentChange(true);
    };
    auto* termsField = new AppDropdownField(terms, content);
    termsField->setObjectName(QStringLiteral("paymentTermsField"));
    column->addWidget(termsField);
    if (model_->paymentTerms != u"cash") {
        column->addWidget(quoteSwitchRow(
            uiText(&L::depositRequired, "Deposit Required"), QString(), model_->depositRequired,
            QStringLiteral("depositRequired"),
            [this](bool on) {
                model_->depositRequired = on;
                afterPaymentChange(true);
            },
            content));
    }
    if (model_->depositRequired) {
        QBoxLayout* pair = pairLayout(nullptr, nullptr);
        AppFormFieldOptions percentage;
        percentage.label = uiText(&L::depositPercentage, "Deposit Percentage");
        percentage.helperText = uiText(&L::quoteDepositHelper, "Percentage charged upfront");
        percentage.inputFormatters = {std::make_shared<NumericInputFormatter>(2, 0.0, 100.0)};
        auto* field = new AppFormField(percentage, content);
        field->setObjectName(QStringLiteral("depositPercentageField"));
        field->setText(model_->depositPercentageText);
        QPointer<AppFormField> guard(field);
        const auto showIssue = [this, guard] {
            if (!guard) return;
            const std::optional<QString> issue = model_->depositPercentageIssue();
            guard->setErrorText(!issue ? QString()
                                : *issue == u"depositPercentageRequired"
                                    ? uiText(&L::depositPercentageRequired, "")
                                    : uiText(&L::depositPercentageRange, ""));
        };
        connect(field->lineEdit(), &QLineEdit::textChanged, this, [this, showIssue](const QString& text) {
            model_->depositPercentageText = text;
            showIssue();
            model_->followBalance();
            refreshFigures();
        });
        pair->addWidget(field, 1, Qt::AlignTop);
        auto* amounts = new QVBoxLayout;
        figures_->deposit = quoteFigureRow(amounts, uiText(&L::depositAmount, "Deposit Amount"),
                                           QStringLiteral("depositAmount"), content);
        figures_->balance = quoteFigureRow(amounts, uiText(&L::balanceOnCompletion, "Balance on Completion"),
                                           QStringLiteral("balanceAmount"), content);
        pair->addLayout(amounts, 1);
        column->addLayout(pair);
    }
    if (model_->paymentTerms == u"installments") {
        AppFormFieldOptions count;
        count.label = uiText(&L::numberOfInstallments, "Number of Installments");
        count.helperText = uiText(&L::quoteInstallmentsHelper, "");
        count.inputFormatters = {std::make_shared<NumericInputFormatter>(0, 0.0)};
        auto* countField = new AppFormField(count, content);
        countField->setObjectName(QStringLiteral("installmentsCountField"));
        countField->setText(model_->installmentsText);
        QPointer<AppFormField> guard(countField);
        connect(countField->lineEdit(), &QLineEdit::textChanged, this, [this, guard](const QString& text) {
            model_->installmentsText = text;
            model_->calculateInstallments();
            if (guard) {
                const std::optional<QString> issue = model_->installmentsCountIssue();
                guard->setErrorText(!issue ? QString()
                                    : *issue == u"installmentsCountRequired"
                                        ? uiText(&L::installmentsCountRequired, "")
                                        : uiText(&L::installmentsCountRange, ""));
            }
            refreshFigures();
        });
        column->addWidget(countField);
        QBoxLayout* pair = pairLayout(nullptr, nullptr);
        AppDropdownFieldOptions frequency;
        frequency.label = uiText(&L::frequency, "Frequency");
        frequency.items = {
            {QStringLiteral("weekly"), uiText(&L::weekly, "Weekly"), std::nullopt, QString()},
            {QStringLiteral("biweekly"), uiText(&L::biweekly, "Bi-weekly"), std::nullopt, QString()},
            {QStringLiteral("monthly"), uiText(&L::monthly, "Monthly"), std::nullopt, QString()}};
        frequency.value = model_->installmentFrequency;
        frequency.onChanged = [this](const QVariant& value) {
            model_->installmentFrequency = value.isValid() ? value.toString() : QStringLiteral("monthly");
            afterPaymentChange(true);
        };
        auto* frequencyField = new AppDropdownField(frequency, content);
        frequencyField->setObjectName(QStringLiteral("installmentFrequency"));
        pair->addWidget(frequencyField, 1, Qt::AlignTop);
        auto* start = new QPushButton(glyphIcon(0xe935, 18, hmColors(this)[u"muted"]),
                                      uiText(&L::startDate, "Start Date") + QStringLiteral(": ") +
                                          DateRangeField::dateText(model_->firstInstallmentDate.date()),
                                      content);
        start->setObjectName(QStringLiteral("installmentStartDate"));
        start->setProperty("hmVariant", QStringLiteral("outlined"));
        connect(start, &QPushButton::clicked, this, [this] { pickFirstInstallmentDate(); });
        pair->addWidget(start, 1, Qt::AlignVCenter);
        column->addLayout(pair);
        auto* list = new QWidget(content);
        list->setObjectName(QStringLiteral("installmentList"));
        new QVBoxLayout(list);
        figures_->installments = list;
        column->addWidget(list);
    }
    if (model_->paymentTerms == u"custom") {
        AppFormFieldOptions description;
        description.label = uiText(&L::paymentTermsDescription, "Terms Description");
        description.hint = uiText(&L::quotePaymentTermsHint, "50% on approval, 50% on installation");
        description.maxLines = 2;
        description.textCapitalization = TextCapitalization::sentences;
        description.onChanged = [this](const QString& text) { model_->paymentDescription = text; };
        auto* field = new AppFormField(description, content);
        field->setObjectName(QStringLiteral("paymentDescriptionField"));
        field->setText(model_->paymentDescription);
        column->addWidget(field);
    }
    AppDropdownFieldOptions allocation;
    allocation.label = uiText(&L::taxAllocationLabel, "Sales Tax Allocation");
    allocation.items = {
        {QVariant(), uiText(&L::useCompanyDefault, "Use company default"), std::nullopt, QString()},
        {QStringLiteral("proportional"), uiText(&L::taxAllocationProportional, ""), std::nullopt, QString()},
        {QStringLiteral("last_invoice"), uiText(&L::taxAllocationLastInvoice, ""), std::nullopt, QString()}};
    allocation.value = model_->taxAllocationStrategy ? QVariant(*model_->taxAllocationStrategy) : QVariant();
    allocation.onChanged = [this](const QVariant& value) {
        model_->taxAllocationStrategy =
            value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
        afterPaymentChange(false);
    };
    auto* allocationField = new AppDropdownField(allocation, content);
    allocationField->setObjectName(QStringLiteral("taxAllocationField"));
    column->addWidget(allocationField);
    if (model_->taxAllocationStrategy == QStringLiteral("last_invoice")) {
        AppDropdownFieldOptions display;
        display.label = uiText(&L::invoiceDisplayModeLabel, "Final invoice format");
        display.items = {
            {QVariant(), uiText(&L::useCompanyDefault, "Use company default"), std::nullopt, QString()},
            {QStringLiteral("simple"), uiText(&L::invoiceDisplayModeSimple, ""), std::nullopt, QString()},
            {QStringLiteral("gross_with_credit"), uiText(&L::invoiceDisplayModeGrossWithCredit, ""),
             std::nullopt, QString()}};
        display.value = model_->invoiceDisplayMode ? QVariant(*model_->invoiceDisplayMode) : QVariant();
        display.onChanged = [this](const QVariant& value) {
            model_->invoiceDisplayMode =
                value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
        };
        column->addWidget(new AppDropdownField(display, content));
        auto* preview = new QFrame(content);
        preview->setObjectName(QStringLiteral("invoicePreview"));
        new QVBoxLayout(preview);
        figures_->invoicePreview = preview;
        column->addWidget(preview);
    }
    return new SectionCard({.title = uiText(&L::paymentTerms, "Payment Terms"), .icon = 0xe870}, content);
}

void QuoteFormScreen::pickFirstInstallmentDate() {
    const QDate today = services_.now().date();
    const std::optional<QDate> picked =
        services_.pickDate(this, model_->firstInstallmentDate.date(), today, today.addDays(365));
    if (!picked) return;
    model_->firstInstallmentDate = QDateTime(*picked, model_->firstInstallmentDate.time());
    afterPaymentChange(true);
}

QCoro::Task<> QuoteFormScreen::editInstallment(int number) {
    QPointer<QuoteFormScreen> self(this);
    const auto& rows = model_->installments();
    auto row = std::find_if(rows.begin(), rows.end(),
                            [number](const auto& entry) { return entry.number == number; });
    if (row == rows.end()) co_return;
    const auto answer =
        co_await services_.editInstallment(this, model_->currency(), number, row->amount, row->dueDate);
    if (!self || !answer) co_return;
    model_->editInstallment(number, answer->first, answer->second);
    refreshFigures();
}

QWidget* QuoteFormScreen::buildStatusCard() {
    AppDropdownFieldOptions status;
    status.label = uiText(&L::status, "Status");
    for (const auto& entry : EnumTraits<QuoteStatus>::entries) {
        status.items.append({int(entry.value), quoteStatusLabel(entry.value), std::nullopt, QString()});
    }
    status.value = int(model_->status);
    status.onChanged = [this](const QVariant& value) {
        if (value.isValid()) model_->status = QuoteStatus(value.toInt());
    };
    auto* field = new AppDropdownField(status);
    field->setObjectName(QStringLiteral("quoteStatusField"));
    return new SectionCard({.title = uiText(&L::status, "Status"), .icon = 0xe8e8}, field);
}

QWidget* QuoteFormScreen::buildNotesCard() {
    AppFormFieldOptions notes;
    notes.label = uiText(&L::supplierNotes, "Notes");
    notes.helperText =
        uiText(&L::quoteNotesHelper, "Internal notes or additional message for the client on the PDF");
    notes.maxLines = 4;
    notes.minLines = 4;
    notes.textCapitalization = TextCapitalization::sentences;
    notes.onChanged = [this](const QString& text) { model_->notes = text; };
    auto* field = new AppFormField(notes);
    field->setObjectName(QStringLiteral("quoteNotesField"));
    field->setText(model_->notes);
    return new SectionCard({.title = uiText(&L::supplierNotes, "Notes"), .icon = 0xe873}, field);
}

QWidget* QuoteFormScreen::buildInstallmentList() {
    auto* list = figures_->installments.data();
    auto* layout = qobject_cast<QVBoxLayout*>(list->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    layout->setContentsMargins(0, 0, 0, 0);
    const auto& rows = model_->installments();
    if (rows.isEmpty()) return list;
    const AppLocalizations& texts = uiTexts();
    if (model_->depositRequired) {
        auto* info =
            new QLabel(texts.depositPlusInstallmentsInfo(int(rows.size()), int(rows.size()) + 1), list);
        info->setWordWrap(true);
        info->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 8px 12px;")
                                .arg(QColor(0x21, 0x96, 0xF3, 28).name(QColor::HexArgb)));
        layout->addWidget(info);
    }
    auto* heading = new QHBoxLayout;
    auto* title = new QLabel(texts.installmentSchedule(), list);
    styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
    auto* hint = new QLabel(texts.tapToEditInstallment(), list);
    styleLabel(hint, TextRole::bodySmall, hmColors(this)[u"muted"]);
    heading->addWidget(title, 1);
    heading->addWidget(hint);
    layout->addLayout(heading);
    if (model_->installmentsMismatch()) {
        double sum = 0;
        for (const auto& row : rows) sum += row.amount;
        auto* warning =
            new QLabel(QStringLiteral("%1 ≠ %2").arg(money(sum), money(model_->installmentBase())), list);
        warning->setObjectName(QStringLiteral("installmentMismatch"));
        warning->setToolTip(uiText(&L::invalidValue, "Invalid value"));
        styleLabel(warning, TextRole::bodyMedium, QColor::fromRgba(0xFFBF2E28), QFont::DemiBold);
        layout->addWidget(warning);
    }
    for (const auto& row : rows) {
        auto* tile = new TappableRow(false, list);
        tile->setObjectName(QStringLiteral("installmentRow%1").arg(row.number));
        tile->setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(tile);
        line->setContentsMargins(8, 6, 8, 6);
        auto* number = new QLabel(QString::number(row.number), tile);
        number->setFixedSize(24, 24);
        number->setAlignment(Qt::AlignCenter);
        number->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 12px;")
                                  .arg(hmColors(this)[u"primary"].name()));
        line->addWidget(number);
        line->addWidget(new QLabel(DateRangeField::dateText(row.dueDate.date()), tile), 1);
        auto* amount = new QLabel(money(row.amount), tile);
        amount->setObjectName(QStringLiteral("installmentAmount"));
        styleLabel(amount, TextRole::bodyLarge, {}, QFont::DemiBold);
        line->addWidget(amount);
        auto* pencil = new QLabel(tile);
        pencil->setPixmap(glyphPixmap(0xe3c9, 16, hmColors(this)[u"muted"]));
        line->addWidget(pencil);
        const int which = row.number;
        connect(tile, &TappableRow::clicked, this, [this, which] { editInstallment(which); });
        layout->addWidget(tile);
    }
    return list;
}

QWidget* QuoteFormScreen::buildInvoicePreview() {
    auto* preview = figures_->invoicePreview.data();
    auto* layout = qobject_cast<QVBoxLayout*>(preview->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    preview->setStyleSheet(QStringLiteral("#invoicePreview { border: 1px solid %1; border-radius: 10px; }")
                               .arg(hmColors(this)[u"line"].name()));
    layout->setContentsMargins(12, 10, 12, 10);
    const AppLocalizations& texts = uiTexts();
    auto* title = new QLabel(texts.multiInvoicePreviewTitle(), preview);
    styleLabel(title, TextRole::titleSmall, {}, QFont::DemiBold);
    layout->addWidget(title);
    double sum = 0;
    int position = 0;
    for (const QuoteInvoiceScheduleEntry& entry : model_->multiInvoiceSchedule()) {
        ++position;
        QString label = entry.kind == u"deposit" ? texts.invoiceTypeDeposit()
                        : entry.kind == u"final"
                            ? texts.invoiceTypeFinal()
                            : texts.installment() + QLatin1Char(' ') + QString::number(*entry.number);
        const QString taxWord = texts.vendorBillTax().toLower();
        const QString detail = entry.tax > 0 ? moneyAlways(entry.amount) + QStringLiteral(" + ") +
                                                   moneyAlways(entry.tax) + QLatin1Char(' ') + taxWord
                                             : moneyAlways(entry.amount) + QStringLiteral(" (") + taxWord +
                                                   QStringLiteral(": ") + moneyAlways(0) + QLatin1Char(')');
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QString::number(position), preview));
        auto* texts2 = new QVBoxLayout;
        texts2->addWidget(new QLabel(label, preview));
        auto* small = new QLabel(detail, preview);
        styleLabel(small, TextRole::bodySmall, hmColors(this)[u"muted"]);
        texts2->addWidget(small);
        row->addLayout(texts2, 1);
        auto* amount = new QLabel(moneyAlways(entry.amount + entry.tax), preview);
        styleLabel(amount, TextRole::bodyLarge, {}, QFont::Bold);
        row->addWidget(amount);
        layout->addLayout(row);
        sum += entry.amount + entry.tax;
    }
    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(new QLabel(QStringLiteral("Total"), preview), 1);
    auto* total = new QLabel(moneyAlways(sum), preview);
    total->setObjectName(QStringLiteral("invoicePreviewTotal"));
    styleLabel(total, TextRole::bodyLarge, {}, QFont::Bold);
    totalRow->addWidget(total);
    layout->addLayout(totalRow);
    auto* hint = new QLabel(texts.multiInvoicePreviewHint(), preview);
    hint->setWordWrap(true);
    QFont italic = hint->font();
    italic.setItalic(true);
    hint->setFont(italic);
    layout->addWidget(hint);
    return preview;
}

void QuoteFormScreen::refreshFigures() {
    refreshTotals();
    for (const QPointer<QuoteLineRow>& row : std::as_const(rows_)) {
        if (row) row->refreshFigures();
    }
}

void QuoteFormScreen::refreshTotals() {
    model_->followBalance();
    const double discount = model_->generalDiscount();
    if (figures_->subtotal) figures_->subtotal->setText(money(model_->subtotal()));
    if (figures_->discountBox) figures_->discountBox->setVisible(discount > 0);
    if (figures_->discountBoxAmount) figures_->discountBoxAmount->setText(QLatin1Char('-') + money(discount));
    if (figures_->discountRow) figures_->discountRow->setVisible(discount > 0);
    if (figures_->discountRowAmount) figures_->discountRowAmount->setText(QLatin1Char('-') + money(discount));
    if (figures_->tax) figures_->tax->setText(money(model_->tax()));
    if (figures_->total) figures_->total->setText(money(model_->total()));
    if (figures_->deposit) figures_->deposit->setText(money(model_->depositAmount()));
    if (figures_->balance) figures_->balance->setText(money(model_->balance()));
    if (figures_->installments) buildInstallmentList();
    if (figures_->invoicePreview) buildInvoicePreview();
    barFirstLine_->setText(QStringLiteral("Subtotal ") + money(model_->subtotalAfterAllDiscounts()) +
                           QStringLiteral("   ·   ") + uiText(&L::tax, "Tax") + QLatin1Char(' ') +
                           money(model_->tax()));
    barTotal_->setText(money(model_->total()));
}

}  // namespace hm
