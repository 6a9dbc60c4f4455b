#include "presentation/features/quotes/quote_line_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/utils/currency_formatter.h"
#include "core/utils/decimal_rounding.h"
#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/forms/numeric_input_formatter.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/catalog/catalog_l10n.h"
#include "presentation/features/quotes/quote_form_model.h"
#include "presentation/features/quotes/quote_line_types.h"
#include "presentation/features/quotes/quote_line_units.h"
#include "presentation/features/quotes/quote_money_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

constexpr quint32 kLineRemoveColor = 0xFFBF2E28;
constexpr quint32 kLineBadgeInk = 0xFFF57C00;
constexpr quint32 kLineBadgeTint = 0xFFFF9800;

QColor lineTypeColor(const QString& type, const QWidget* context) {
    if (type.isEmpty()) return hmColors(context)[u"line"];
    const std::optional<quint32> argb = quoteLineTypeColor(type);
    return argb ? QColor::fromRgba(*argb) : hmColors(context)[u"primary"];
}

}  // namespace

QuoteLineRow::QuoteLineRow(QuoteFormModel& model, Setup setup, QWidget* parent)
    : QFrame(parent), model_(model), setup_(std::move(setup)) {
    shape_ = shapeOf(model_, setup_);
    showIndex();
}

void QuoteLineRow::setPlaceholderHeight(int height) {
    if (!built_ && maximumHeight() != height) setFixedHeight(height);
}

AppFormField* QuoteLineRow::descriptionField() {
    build();
    return description_;
}

AppFormField* QuoteLineRow::quantityField() {
    build();
    return quantity_;
}

AppFormField* QuoteLineRow::unitPriceField() {
    build();
    return unitPrice_;
}

void QuoteLineRow::build() {
    if (built_) return;
    built_ = true;
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    const QuoteLineDraft& line = model_.lines()[size_t(setup_.index)];
    border_ = lineTypeColor(line.type, this).name(QColor::HexArgb);
    showIndex();
    auto* column = new QVBoxLayout(this);
    const int side = setup_.narrow ? 10 : 16;
    column->setContentsMargins(side, 12, side, 12);
    column->setSpacing(10);
    if (QWidget* header = buildHeader()) column->addWidget(header);
    const bool hasArea = !line.areaName.value_or(QString()).trimmed().isEmpty();
    if (!setup_.narrow || !setup_.areas.isEmpty() || hasArea) column->addWidget(buildAreaField());

    AppFormFieldOptions description;
    description.label = uiText(&L::description, "Description");
    description.helperText = uiText(&L::quoteLineItemDescHelper, "Describe the item or service");
    description.textCapitalization = TextCapitalization::sentences;
    description.onChanged = [this](const QString& text) {
        model_.lines()[size_t(setup_.index)].description = text;
    };
    description_ = new AppFormField(description, this);
    description_->setObjectName(QStringLiteral("lineDescription"));
    description_->setText(line.description);
    column->addWidget(description_);
    column->addSpacing(6);
    column->addWidget(buildFigures());
    if (setup_.catalogShown) {
        auto* catalog = new QPushButton(glyphIcon(Glyph::inventory, 18, hmColors(this)[u"primary"]),
                                        CatalogL10n(uiTexts()).catChooseForLine(), this);
        catalog->setObjectName(QStringLiteral("lineFromCatalog"));
        catalog->setProperty("hmVariant", QStringLiteral("text"));
        catalog->setCursor(Qt::PointingHandCursor);
        connect(catalog, &QPushButton::clicked, this, [this] {
            if (setup_.onPickCatalog) setup_.onPickCatalog();
        });
        column->addWidget(catalog, 0, Qt::AlignLeft);
    }
    if (model_.taxesEnabled()) {
        column->addSpacing(2);
        column->addWidget(buildTaxRow());
    }
    refreshFigures();
    // In a row already on screen the new fields would only appear one pass of the event loop later, after
    // a frame that shows an empty card.
    if (isVisible()) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
        }
    }
}

QWidget* QuoteLineRow::buildHeader() {
    const QuoteLineDraft& line = model_.lines()[size_t(setup_.index)];
    if (line.type.isEmpty() && !setup_.canRemove) return nullptr;
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    if (!line.type.isEmpty()) {
        const QColor color = lineTypeColor(line.type, this);
        auto* icon = new QLabel(header);
        icon->setFixedSize(30, 30);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(glyphPixmap(quoteLineTypeGlyph(line.type), 18, color));
        QColor tint = color;
        tint.setAlpha(36);
        icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; border: none;")
                                .arg(tint.name(QColor::HexArgb)));
        row->addWidget(icon);
        auto* label = new QLabel(quoteLineTypeLabel(line.type, uiTexts()), header);
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(QStringLiteral("lineTypeLabel"));
        styleLabel(label, TextRole::titleSmall, color, QFont::DemiBold);
        label->setStyleSheet(label->styleSheet() + QStringLiteral("border: none;"));
        row->addWidget(label, 1);
    } else {
        row->addStretch(1);
    }
    if (setup_.canRemove) {
        auto* remove = new QToolButton(header);
        remove->setObjectName(QStringLiteral("removeLine"));
        remove->setIcon(glyphIcon(0xe5cd, 20, QColor::fromRgba(kLineRemoveColor)));
        remove->setToolTip(uiText(&L::remove, "Remove"));
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        connect(remove, &QToolButton::clicked, this, [this] {
            if (setup_.onRemove) setup_.onRemove();
        });
        row->addWidget(remove);
    }
    return header;
}

QWidget* QuoteLineRow::buildAreaField() {
    const QuoteLineDraft& line = model_.lines()[size_t(setup_.index)];
    AppDropdownFieldOptions area;
    area.label = uiText(&L::area, "Area");
    area.helperText = uiText(&L::quoteAreaHelper, "Groups the items by area on the PDF");
    area.prefixIcon = char16_t(0xe871);  // dashboard
    area.isDense = true;
    area.items.append({QVariant(), uiText(&L::noArea, "No area"), std::nullopt, QString()});
    QStringList names = setup_.areas;
    const QString current = line.areaName.value_or(QString()).trimmed();
    if (!current.isEmpty() && !names.contains(current)) names << current;
    for (const QString& name : names) area.items.append({name, name, std::nullopt, QString()});
    area.value = current.isEmpty() ? QVariant() : QVariant(current);
    area.onChanged = [this](const QVariant& value) {
        // The field shows the new area before the model has it: the row no longer matches its old look.
        stale_ = true;
        if (setup_.onAreaChanged) {
            setup_.onAreaChanged(value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt);
        }
    };
    auto* field = new AppDropdownField(area, this);
    field->setObjectName(QStringLiteral("lineArea"));
    return field;
}

QWidget* QuoteLineRow::buildFigures() {
    QuoteLineDraft& line = model_.lines()[size_t(setup_.index)];
    auto* figures = new QWidget(this);
    // Compact: the unit, whose names are long, at full width; quantity and price side by side below it;
    // then the total. Otherwise all four on one row, the fields' labels on one line.
    QBoxLayout* outer = setup_.compact ? static_cast<QBoxLayout*>(new QVBoxLayout(figures))
                                       : static_cast<QBoxLayout*>(new QHBoxLayout(figures));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(12);
    auto* row = setup_.compact ? new QHBoxLayout : nullptr;
    if (row) row->setSpacing(12);
    auto place = [this, outer, row](QWidget* field, int wide, int compact) {
        if (setup_.compact) {
            (compact ? static_cast<QBoxLayout*>(row) : outer)->addWidget(field, compact, Qt::AlignTop);
        } else {
            outer->addWidget(field, wide, Qt::AlignTop);
        }
    };

    AppFormFieldOptions qty;
    qty.label = uiText(&L::quantity, "Quantity");
    qty.prefixIcon = char16_t(0xe892);  // label (a tag)
    qty.inputFormatters = {std::make_shared<NumericInputFormatter>(model_.metric() ? 3 : 2, 0.0)};
    qty.onChanged = [this](const QString& text) {
        model_.lines()[size_t(setup_.index)].qtyText = text;
        figuresChanged();
    };
    quantity_ = new AppFormField(qty, figures);
    quantity_->setObjectName(QStringLiteral("lineQuantity"));
    quantity_->setText(line.qtyText);

    AppDropdownFieldOptions unit;
    unit.label = uiText(&L::priceItemUnit, "Unit");
    for (const QString& choice : quoteLineUnitChoices()) {
        unit.items.append(
            {choice, quoteLineUnitLabel(choice, uiTexts(), model_.metric()), std::nullopt, QString()});
    }
    unit.value = line.effectiveUnit();
    unit.isDense = true;  // as tall as the text fields beside it
    unit.onChanged = [this](const QVariant& value) {
        if (!value.isValid()) return;
        model_.lines()[size_t(setup_.index)].unit = value.toString();
        figuresChanged();
    };
    auto* unitField = new AppDropdownField(unit, figures);
    unitField->setObjectName(QStringLiteral("lineUnit"));
    if (setup_.compact) {
        outer->addWidget(unitField);
        outer->addLayout(row);
    }
    place(quantity_, 3, 1);
    if (!setup_.compact) place(unitField, 2, 0);

    if (setup_.moneyShown) {
        AppFormFieldOptions price;
        price.label = uiText(&L::unitPrice, "Unit Price");
        price.prefixText = quoteCurrencySymbol(model_.currency()) + QLatin1Char(' ');
        price.inputFormatters = {std::make_shared<CurrencyInputFormatter>(model_.currency())};
        price.enabled = line.editablePriceOnQuote;
        if (!line.editablePriceOnQuote) price.prefixIcon = char16_t(0xe897);  // lock
        price.onChanged = [this](const QString& text) {
            model_.lines()[size_t(setup_.index)].unitPriceText = text;
            figuresChanged();
        };
        unitPrice_ = new AppFormField(price, figures);
        unitPrice_->setObjectName(QStringLiteral("lineUnitPrice"));
        unitPrice_->setText(line.unitPriceText);
        if (!line.editablePriceOnQuote) unitPrice_->lineEdit()->setReadOnly(true);
        place(unitPrice_, 2, 1);
    }

    auto* totalBox = new QFrame(figures);
    totalBox->setObjectName(QStringLiteral("lineTotalBox"));
    totalBox->setStyleSheet(
        QStringLiteral("#lineTotalBox { background: %1; border-radius: 10px; border: none; }")
            .arg(hmColors(this)[u"ground"].name()));
    auto* totalColumn = new QVBoxLayout(totalBox);
    totalColumn->setContentsMargins(12, 8, 12, 8);
    totalColumn->setSpacing(2);
    auto* caption = new QLabel(QStringLiteral("Total"), totalBox);
    styleLabel(caption, TextRole::labelSmall, hmColors(this)[u"muted"]);
    total_ = new QLabel(totalBox);
    total_->setObjectName(QStringLiteral("lineTotal"));
    styleLabel(total_, TextRole::titleMedium, {}, QFont::DemiBold);
    totalColumn->addWidget(caption);
    totalColumn->addWidget(total_);
    if (setup_.compact) {
        outer->addWidget(totalBox);
    } else {
        outer->addWidget(totalBox, 2, Qt::AlignTop);
    }
    return figures;
}

QWidget* QuoteLineRow::buildTaxRow() {
    const QuoteLineDraft& line = model_.lines()[size_t(setup_.index)];
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("lineTaxRow"));
    box->setStyleSheet(QStringLiteral("#lineTaxRow { border: 1px solid %1; border-radius: 10px; }")
                           .arg(hmColors(this)[u"line"].name()));
    // Narrow: the category takes the whole width and the switch and the rate go on a line of their own.
    QBoxLayout* outer = setup_.compact ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                       : static_cast<QBoxLayout*>(new QHBoxLayout(box));
    outer->setContentsMargins(10, 6, 10, 6);
    outer->setSpacing(setup_.compact ? 6 : 12);
    QBoxLayout* row = outer;
    AppDropdownFieldOptions category;
    category.label = uiText(&L::taxCategory, "Tax Category");
    for (int index = 0; index < kTaxCategoryCount; ++index) {
        const auto value = TaxCategory(index);
        category.items.append({index, taxCategoryLocalizedName(value, uiTexts()), std::nullopt, QString(),
                               false, glyphIcon(taxCategoryGlyph(value), 18, hmColors(this)[u"muted"])});
    }
    category.value = int(line.taxCategory);
    category.isDense = true;
    category.onChanged = [this](const QVariant& value) {
        if (!value.isValid()) return;
        // The field shows the new category before the rebuild: the row no longer matches its old look.
        stale_ = true;
        model_.setLineTaxCategory(setup_.index, TaxCategory(value.toInt()));
        if (setup_.onRebuild) setup_.onRebuild();
    };
    auto* categoryField = new AppDropdownField(category, box);
    categoryField->setObjectName(QStringLiteral("lineTaxCategory"));
    if (setup_.compact) {
        outer->addWidget(categoryField);
        row = new QHBoxLayout;
        row->setSpacing(12);
        outer->addLayout(row);
    } else {
        outer->addWidget(categoryField, 2);
    }
    auto* taxableLabel = new QLabel(uiText(&L::taxable, "Taxable"), box);
    styleLabel(taxableLabel, TextRole::bodyMedium);
    row->addWidget(taxableLabel);
    auto* taxable = new ToggleSwitch(box);
    taxable->setObjectName(QStringLiteral("lineTaxable"));
    taxable->setChecked(line.taxable);
    connect(taxable, &ToggleSwitch::toggled, this, [this](bool on) {
        // The editor fills the rates a switched-on line lacks, and shows them on every line they reach.
        model_.lines()[size_t(setup_.index)].taxable = on;
        figuresChanged();
    });
    row->addWidget(taxable);
    if (setup_.compact) row->addStretch(1);
    badge_ = new QLabel(box);
    badge_->setObjectName(QStringLiteral("lineTaxBadge"));
    QColor tint = QColor::fromRgba(kLineBadgeTint);
    tint.setAlpha(40);
    badge_->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 4px 8px;"
                                         " font-weight: 700; border: none;")
                              .arg(tint.name(QColor::HexArgb), QColor::fromRgba(kLineBadgeInk).name()));
    row->addWidget(badge_);
    return box;
}

QString QuoteLineRow::shapeOf(const QuoteFormModel& model, const Setup& setup) {
    const QuoteLineDraft& line = model.lines()[size_t(setup.index)];
    const QStringList parts = {
        line.type,
        line.effectiveUnit(),
        QString::number(int(line.taxCategory)),
        QString::number(int(line.taxable) | int(line.editablePriceOnQuote) << 1),
        line.areaName.value_or(QString()).trimmed(),
        QString::number(int(setup.canRemove) | int(setup.moneyShown) << 1 | int(setup.narrow) << 2 |
                        int(setup.compact) << 3 | int(setup.catalogShown) << 4 |
                        int(model.taxesEnabled()) << 5 | int(model.metric()) << 6),
        model.currency(),
        setup.areas.join(QChar(0x1e))};
    return parts.join(QChar(0x1f));
}

QString QuoteLineRow::lookOf(const QuoteFormModel& model, const Setup& setup) {
    const QuoteLineDraft& line = model.lines()[size_t(setup.index)];
    return QStringList{shapeOf(model, setup), line.description, line.qtyText,
                       setup.moneyShown ? line.unitPriceText : QString()}
        .join(QChar(0x1f));
}

QString QuoteLineRow::look() const {
    if (!built_ || stale_) return {};
    return QStringList{shape_, description_->text(), quantity_->text(),
                       unitPrice_ ? unitPrice_->text() : QString()}
        .join(QChar(0x1f));
}

void QuoteLineRow::reuse(Setup setup) {
    const bool moved = setup.index != setup_.index;
    setup_ = std::move(setup);
    if (!built_) shape_ = shapeOf(model_, setup_);
    if (moved) showIndex();
}

void QuoteLineRow::showIndex() {
    // The card's style sheet names the row: an id selector keeps it off the row's own frames and labels,
    // and is quick to rule out for them.
    setObjectName(QStringLiteral("quoteLine%1").arg(setup_.index));
    if (!built_) return;
    setStyleSheet(QStringLiteral("#%1 { border: 1px solid %2; border-radius: 12px; background: %3; }")
                      .arg(objectName(), border_, hmColors(this)[u"surface"].name()));
}

void QuoteLineRow::figuresChanged() {
    shape_ = shapeOf(model_, setup_);
    if (setup_.onChanged) setup_.onChanged();
    refreshFigures();
}

void QuoteLineRow::refreshFigures() {
    if (!built_) return;
    const QuoteLineDraft& line = model_.lines()[size_t(setup_.index)];
    total_->setText(setup_.moneyShown ? quoteMoneyText(model_.currency(), line.gross())
                                      : QStringLiteral("***"));
    if (!badge_) return;
    const bool shown = line.taxable && line.taxRate > 0;
    badge_->setVisible(shown);
    if (!shown) return;
    QString text = fixedDecimalText(line.taxRate, 2) + QLatin1Char('%');
    if (line.taxAmount() > 0) {
        text +=
            QStringLiteral("  +") +
            (setup_.moneyShown ? quoteMoneyText(model_.currency(), line.taxAmount()) : QStringLiteral("***"));
    }
    badge_->setText(text);
}

bool QuoteLineRow::validate() {
    const QuoteLineDraft& line = model_.lines()[size_t(setup_.index)];
    const bool describedOk = !line.description.trimmed().isEmpty();
    const bool qtyOk = line.quantity().has_value() && *line.quantity() >= 0;
    if (built_) {
        description_->setErrorText(describedOk ? QString() : uiText(&L::required, "Required"));
        quantity_->setErrorText(qtyOk ? QString() : uiText(&L::invalidValue, "Invalid value"));
    }
    return describedOk && qtyOk;
}

}  // namespace hm
