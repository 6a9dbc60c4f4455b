#include "presentation/common/selectors/supplier_selector_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "l10n/feature_text_picker.h"
#include "presentation/common/forms/searchable_dropdown_field.h"
#include "presentation/common/forms/searchable_sheet.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/selectors/tile_label.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

std::optional<QString> nameOf(const std::optional<Supplier>& supplier,
                              const std::optional<QString>& fallback) {
    return supplier ? std::optional<QString>(supplier->name) : fallback;
}

QWidget* supplierTile(const Supplier& supplier, QWidget* parent) {
    const HmColors& colors = hmColors(parent);
    auto* tile = new QWidget(parent);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(12);
    auto* icon = new QLabel(tile);
    icon->setObjectName(QStringLiteral("SupplierTileIcon"));
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(glyphPixmap(Glyph::business, 20, colors[u"muted"]));
    icon->setStyleSheet(QStringLiteral("#SupplierTileIcon { background: %1; border-radius: %2px; }")
                            .arg(AppColors::css(colors[u"surface-2"]))
                            .arg(qRound(scaledRadius(parent, 8))));
    row->addWidget(icon);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* name = tileLabel(supplier.name, TextRole::bodyLarge, colors[u"ink"], tile);
    name->setObjectName(QStringLiteral("SupplierTileName"));
    column->addWidget(name);
    QStringList parts;
    QStringList categories;
    for (const QString& key : supplier.categories) categories << SupplierSelectorField::categoryLabel(key);
    if (!categories.isEmpty()) parts << categories.join(QStringLiteral(", "));
    if (supplier.city && !supplier.city->isEmpty()) parts << *supplier.city;
    if (supplier.phone && !supplier.phone->isEmpty()) parts << *supplier.phone;
    if (!parts.isEmpty()) {
        auto* sub = tileLabel(parts.join(QStringLiteral(" - ")), TextRole::bodySmall, colors[u"muted"], tile);
        sub->setObjectName(QStringLiteral("SupplierTileSubtitle"));
        column->addWidget(sub);
    }
    row->addLayout(column, 1);
    if (supplier.isSystem) {
        auto* chip = new QLabel(uiTexts().systemLabel(), tile);
        chip->setObjectName(QStringLiteral("SupplierSystemChip"));
        styleLabel(chip, TextRole::labelSmall, colors[u"muted"]);
        chip->setStyleSheet(
            chip->styleSheet() +
            QStringLiteral("#SupplierSystemChip { background: %1; border-radius: %2px; padding: 2px 8px; }")
                .arg(AppColors::css(colors[u"surface-2"]))
                .arg(qRound(scaledRadius(parent, 8))));
        row->addWidget(chip, 0, Qt::AlignVCenter);
    }
    return tile;
}

}  // namespace

QString SupplierSelectorField::categoryLabel(const QString& key) {
    const AppLocalizations& t = uiTexts();
    if (key == u"materials")
        return l10n::pickEnEsPt(t, QStringLiteral("Materials"), QStringLiteral("Materiales"),
                                QStringLiteral("Materiais"));
    if (key == u"equipment_rental")
        return l10n::pickEnEsPt(t, QStringLiteral("Equipment rental"), QStringLiteral("Alquiler de equipos"),
                                QStringLiteral("Aluguel de equipamentos"));
    if (key == u"subcontractor")
        return l10n::pickEnEsPt(t, QStringLiteral("Subcontractor"), QStringLiteral("Subcontratista"),
                                QStringLiteral("Subempreiteiro"));
    if (key == u"services")
        return l10n::pickEnEsPt(t, QStringLiteral("Services"), QStringLiteral("Servicios"),
                                QStringLiteral("Serviços"));
    return l10n::pickEnEsPt(t, QStringLiteral("Other"), QStringLiteral("Otro"), QStringLiteral("Outro"));
}

SupplierSelectorField::SupplierSelectorField(SupplierSelectorOptions options, SupplierSelectorSource source,
                                             QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , source_(std::move(source))
    , heldName_(nameOf(options_.supplier, options_.supplierName)) {
    const AppLocalizations& t = uiTexts();
    SearchableDropdownOptions o;
    o.label = options_.label.value_or(QString());
    o.placeholder = t.supplierHint();
    o.helperText = options_.helperText;
    o.prefixIcon = Glyph::business;
    o.allowClear = true;
    o.sheet.title = t.selectSupplierTitle();
    o.sheet.searchHint = t.searchSupplierHint();
    o.sheet.emptyMessage = t.noSuppliersFound();
    o.sheet.createLabel = t.createNewSupplier();
    o.sheet.onCreateWithQuery = [this](const QString& query) { createSupplier(query); };
    // Only a record marks a row: a bare name could belong to several suppliers.
    o.sheet.isSelected = [this](const std::any& value) {
        const auto* supplier = std::any_cast<Supplier>(&value);
        return supplier && options_.supplier && supplier->id == options_.supplier->id;
    };
    o.sheet.loadItems = [this](const QString& query, std::function<void(SearchState)> publish) {
        loadItems(query, std::move(publish));
    };
    o.onChanged = [this](const std::any& value) { choose(value); };
    picker_ = new SearchableDropdownField(std::move(o), this);
    picker_->setObjectName(QStringLiteral("SupplierPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(picker_);
    showName(heldName_);
}

void SupplierSelectorField::showName(std::optional<QString> name) {
    heldName_ = std::move(name);
    picker_->setDisplayValue(heldName_);
}

void SupplierSelectorField::setSelection(std::optional<Supplier> supplier,
                                         std::optional<QString> supplierName) {
    const std::optional<QString> before = nameOf(options_.supplier, options_.supplierName);
    options_.supplier = std::move(supplier);
    options_.supplierName = std::move(supplierName);
    const std::optional<QString> after = nameOf(options_.supplier, options_.supplierName);
    if (after != before) showName(after);
}

void SupplierSelectorField::loadItems(const QString& query, std::function<void(SearchState)> publish) {
    if (!source_.searchSuppliers) return publish(SearchState::data({}));
    source_.searchSuppliers(query, [publish](SupplierSelectorSource::SuppliersState state) {
        publishSearch(state, publish, [](const QList<Supplier>& suppliers) {
            QList<SearchEntry> entries;
            for (const Supplier& supplier : suppliers)
                entries << SearchEntry{supplier, QString(), [supplier](QWidget* parent) {
                                           return supplierTile(supplier, parent);
                                       }};
            return entries;
        });
    });
}

void SupplierSelectorField::choose(const std::any& value) {
    const auto* supplier = std::any_cast<Supplier>(&value);
    showName(supplier ? std::optional<QString>(supplier->name) : std::nullopt);
    if (options_.onChanged)
        options_.onChanged(supplier ? std::optional<Supplier>(*supplier) : std::optional<Supplier>());
}

void SupplierSelectorField::createSupplier(const QString& query) {
    if (!source_.createSupplier) return;
    const std::optional<QString> name = query.isEmpty() ? std::nullopt : std::optional<QString>(query);
    QPointer<SupplierSelectorField> self(this);
    source_.createSupplier(name, [self](std::optional<Supplier> created) {
        if (!self || !created) return;
        if (self->source_.invalidateSuppliers) self->source_.invalidateSuppliers();
        // The sheet stays open over the form's result and shows the reloaded list.
        if (SearchableSheet* sheet = self->picker_->sheet()) sheet->refresh();
        self->showName(created->name);
        if (self->options_.onChanged) self->options_.onChanged(created);
    });
}

}  // namespace hm
