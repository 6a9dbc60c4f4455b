#include "presentation/features/billing/editor/invoice_line_row.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/numeric_input_formatter.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/billing/editor/invoice_editor_model.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr quint32 kInvoiceLineRemoveColor = 0xFFBF2E28;

QString invoiceLineTypeLabel(const QString& type) {
    const AppLocalizations& texts = uiTexts();
    if (type == u"material") return QStringLiteral("Material");
    if (type == u"labor") return texts.labor();
    if (type == u"fabrication") return texts.fabrication();
    if (type == u"installation") return texts.installation();
    if (type == u"delivery") return texts.delivery();
    if (type == u"product") return texts.product();
    if (type == u"discount") return texts.discount();
    return texts.accountTypeOther();
}

int invoiceTaxColumnWidth(const QWidget* context) {
    QFont font = context->font();
    font.setBold(true);
    return std::max(48, QFontMetrics(font).horizontalAdvance(uiTexts().taxable()) + 8);
}

}  // namespace

InvoiceLineRow::InvoiceLineRow(InvoiceEditorModel& model, Setup setup, QWidget* parent)
    : QFrame(parent), model_(model), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("invoiceLine%1").arg(setup_.index));
    const InvoiceEditorLine& line = model_.lines()[size_t(setup_.index)];
    const QString currency = model_.currencyCode();
    if (!setup_.wide) {
        setStyleSheet(
            QStringLiteral("#%1 { border: 1px solid %2; border-radius: 12px; background: %3; }")
                .arg(objectName(), hmColors(this)[u"line"].name(), hmColors(this)[u"surface"].name()));
    }

    AppFormFieldOptions description;
    description.label = setup_.wide ? QString() : uiTexts().description();
    description.hint = uiTexts().description();
    description.textCapitalization = TextCapitalization::sentences;
    description.onChanged = [this](const QString& text) {
        model_.lines()[size_t(setup_.index)].description = text;
        if (setup_.onChanged) setup_.onChanged();
    };
    description_ = new AppFormField(description, this);
    description_->setObjectName(QStringLiteral("invoiceLineDescription"));
    description_->setText(line.description);
    // A long description shows its beginning, not the end the cursor was left at.
    description_->lineEdit()->setCursorPosition(0);

    AppDropdownFieldOptions type;
    type.label = setup_.wide ? QString() : uiTexts().requisitionItemType();
    type.isDense = true;
    for (const char* value : kInvoiceLineTypes) {
        const QString key = QString::fromLatin1(value);
        type.items.append({key, invoiceLineTypeLabel(key), std::nullopt, QString()});
    }
    // A stored category the editor does not offer shows no choice and goes back unchanged.
    type.value = QVariant(line.category);
    type.onChanged = [this](const QVariant& value) {
        if (!value.isValid()) return;
        model_.lines()[size_t(setup_.index)].category = value.toString();
        if (setup_.onChanged) setup_.onChanged();
    };
    auto* typeField = new AppDropdownField(type, this);
    typeField->setObjectName(QStringLiteral("invoiceLineType"));

    AppFormFieldOptions qty;
    qty.label = setup_.wide ? QString() : uiTexts().quantity();
    qty.inputFormatters = {std::make_shared<NumericInputFormatter>(2, 0.0)};
    qty.onChanged = [this](const QString& text) {
        model_.lines()[size_t(setup_.index)].quantityText = text;
        refreshTotal();
        if (setup_.onChanged) setup_.onChanged();
    };
    quantity_ = new AppFormField(qty, this);
    quantity_->setObjectName(QStringLiteral("invoiceLineQuantity"));
    quantity_->setText(line.quantityText);
    quantity_->lineEdit()->setAlignment(Qt::AlignRight);

    if (setup_.moneyShown) {
        AppFormFieldOptions price;
        price.label = setup_.wide ? QString() : uiTexts().price();
        price.prefixText = quoteCurrencySymbol(currency) + QLatin1Char(' ');
        price.inputFormatters = {std::make_shared<CurrencyInputFormatter>(currency, true)};
        price.onChanged = [this](const QString& text) {
            model_.lines()[size_t(setup_.index)].priceText = text;
            refreshTotal();
            if (setup_.onChanged) setup_.onChanged();
        };
        price_ = new AppFormField(price, this);
        price_->setObjectName(QStringLiteral("invoiceLinePrice"));
        price_->setText(line.priceText);
        price_->lineEdit()->setAlignment(Qt::AlignRight);
        total_ = new QLabel(this);
        total_->setObjectName(QStringLiteral("invoiceLineTotal"));
        total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        styleLabel(total_, setup_.wide ? TextRole::bodyMedium : TextRole::titleMedium, {}, QFont::Bold);
    }

    taxable_ = new QCheckBox(setup_.wide ? QString() : uiTexts().taxable(), this);
    taxable_->setObjectName(QStringLiteral("invoiceLineTaxable"));
    taxable_->setToolTip(uiTexts().taxable());
    taxable_->setChecked(line.taxable);
    taxable_->setCursor(Qt::PointingHandCursor);
    connect(taxable_, &QCheckBox::toggled, this, [this](bool on) {
        model_.lines()[size_t(setup_.index)].taxable = on;
        if (setup_.onChanged) setup_.onChanged();
    });

    auto* remove = new QToolButton(this);
    remove->setObjectName(QStringLiteral("invoiceLineRemove"));
    remove->setIcon(glyphIcon(0xe872, 20, QColor::fromRgba(kInvoiceLineRemoveColor)));
    remove->setToolTip(uiTexts().remove());
    remove->setAutoRaise(true);
    remove->setEnabled(setup_.canRemove);
    remove->setCursor(Qt::PointingHandCursor);
    connect(remove, &QToolButton::clicked, this, [this] {
        if (setup_.onRemove) setup_.onRemove();
    });

    if (setup_.wide) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 4, 0, 4);
        row->setSpacing(8);
        row->addWidget(description_, 4, Qt::AlignTop);
        row->addWidget(typeField, 2, Qt::AlignTop);
        quantity_->setFixedWidth(72);
        row->addWidget(quantity_, 0, Qt::AlignTop);
        if (price_) {
            price_->setFixedWidth(120);
            row->addWidget(price_, 0, Qt::AlignTop);
        }
        auto* taxCell = new QWidget(this);
        taxCell->setFixedWidth(invoiceTaxColumnWidth(this));
        auto* taxRow = new QHBoxLayout(taxCell);
        taxRow->setContentsMargins(0, 8, 0, 0);
        taxRow->addWidget(taxable_, 0, Qt::AlignHCenter);
        row->addWidget(taxCell, 0, Qt::AlignTop);
        if (total_) {
            total_->setFixedWidth(100);
            total_->setMinimumHeight(40);
            row->addWidget(total_, 0, Qt::AlignTop);
        }
        remove->setFixedWidth(40);
        row->addWidget(remove, 0, Qt::AlignTop);
    } else {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(8);
        column->addWidget(description_);
        column->addWidget(typeField);
        auto* figures = new QHBoxLayout;
        figures->setSpacing(8);
        figures->addWidget(quantity_, 1);
        if (price_) figures->addWidget(price_, 1);
        column->addLayout(figures);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(taxable_);
        bottom->addStretch(1);
        if (total_) bottom->addWidget(total_);
        bottom->addWidget(remove);
        column->addLayout(bottom);
    }
    refreshTotal();
}

QWidget* InvoiceLineRow::header(bool moneyShown, QWidget* parent) {
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("invoiceLinesHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 4);
    row->setSpacing(8);
    const QColor muted = hmColors(parent)[u"muted"];
    auto caption = [&](const QString& text, int width, Qt::Alignment align, int stretch = 0) {
        auto* label = new QLabel(text, header);
        styleLabel(label, TextRole::labelSmall, muted, QFont::Bold);
        label->setAlignment(align | Qt::AlignVCenter);
        if (width > 0) label->setFixedWidth(width);
        row->addWidget(label, stretch);
    };
    const AppLocalizations& texts = uiTexts();
    caption(texts.description(), 0, Qt::AlignLeft, 4);
    caption(texts.requisitionItemType(), 0, Qt::AlignLeft, 2);
    caption(texts.quantity(), 72, Qt::AlignRight);
    if (moneyShown) caption(texts.price(), 120, Qt::AlignRight);
    caption(texts.taxable(), invoiceTaxColumnWidth(header), Qt::AlignHCenter);
    if (moneyShown) caption(QStringLiteral("Total"), 100, Qt::AlignRight);
    caption(QString(), 40, Qt::AlignLeft);
    return header;
}

bool InvoiceLineRow::validate() {
    const InvoiceEditorLine& line = model_.lines()[size_t(setup_.index)];
    const AppLocalizations& texts = uiTexts();
    description_->setErrorText(line.description.isEmpty() ? texts.pleaseEnterDescription() : QString());
    QString qtyError;
    if (line.quantityText.trimmed().isEmpty())
        qtyError = texts.required();
    else if (!line.quantity() || *line.quantity() <= 0)
        qtyError = texts.invalid();
    quantity_->setErrorText(qtyError);
    QString priceError;
    if (line.priceText.trimmed().isEmpty())
        priceError = texts.required();
    else if (line.unitPrice() < 0 && line.category != u"discount")
        priceError = texts.invalid();
    if (price_) price_->setErrorText(priceError);
    return qtyError.isEmpty() && priceError.isEmpty() && !line.description.isEmpty();
}

void InvoiceLineRow::refreshTotal() {
    if (!total_) return;
    total_->setText(quoteMoneyText(model_.currencyCode(), model_.lines()[size_t(setup_.index)].total()));
}

}  // namespace hm
