#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/models/supplier.h"

namespace hm {

class AppLocalizations;

// What narrows and orders the loaded suppliers on the device. The search text is not here: it picks which
// list the backend sends.
struct SupplierListFilter {
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> category;  // the empty key: suppliers without a category
    std::optional<bool> active;
    std::optional<bool> withItems;
    QString sortBy = QStringLiteral("name");  // "name", "city", "category" or "materials_count"
    QString sortOrder = QStringLiteral("asc");

    // One per set filter, plus one when the order is not name ascending.
    int activeCount() const;
    bool isDefaultSort() const;
    // Every filter off and the order back to name ascending.
    void clear();
    bool operator==(const SupplierListFilter&) const = default;
};

// The category keys in their display order.
const QStringList& supplierCategoryKeys();

// Materials count for a price-list material, pieces count otherwise.
qint64 supplierItemCount(const Supplier& supplier);
// Only suppliers entered by hand can be picked for bulk actions: not the built-in one, not price-list
// materials.
bool isSupplierSelectable(const Supplier& supplier);
// The category labels of a supplier joined by ", ", else its single category's label, else "-".
QString supplierCategoriesLabel(const AppLocalizations& l10n, const Supplier& supplier);

// The suppliers that pass the filter, in the filter's order; `suppliers` is left as it was. Each sort key
// is worked out once per supplier, so a keystroke over tens of thousands of suppliers stays quick.
QList<Supplier> applySupplierFilter(const QList<Supplier>& suppliers, const SupplierListFilter& filter,
                                    const AppLocalizations& l10n);

// The distinct, non-empty cities (or states) of the loaded list, in plain character order.
QStringList distinctSupplierCities(const QList<Supplier>& suppliers);
QStringList distinctSupplierStates(const QList<Supplier>& suppliers);

}  // namespace hm
