#include "presentation/features/suppliers/supplier_list_filter.h"

#include <QSet>
#include <algorithm>
#include <numeric>
#include <vector>

#include "l10n/app_localizations.h"

namespace hm {
namespace {

bool containsFolded(const std::optional<QString>& value, const QString& filter) {
    return value && value->contains(filter, Qt::CaseInsensitive);
}

bool passesCategory(const Supplier& supplier, const QString& key) {
    if (key.isEmpty())
        return supplier.categories.isEmpty() && (!supplier.category || supplier.category->isEmpty());
    return supplier.categories.contains(key) || supplier.category == key;
}

bool passesSupplierFilter(const Supplier& supplier, const SupplierListFilter& filter) {
    if (filter.city && !containsFolded(supplier.city, *filter.city)) return false;
    if (filter.state && !containsFolded(supplier.state, *filter.state)) return false;
    if (filter.category && !passesCategory(supplier, *filter.category)) return false;
    if (filter.active && *filter.active != supplier.isActive) return false;
    if (filter.withItems) {
        const qint64 count = supplierItemCount(supplier);
        if (*filter.withItems ? count == 0 : count > 0) return false;
    }
    return true;
}

QStringList distinctSupplierTexts(const QList<Supplier>& suppliers,
                                  const std::optional<QString> Supplier::*field) {
    QSet<QString> seen;
    for (const Supplier& supplier : suppliers) {
        const std::optional<QString>& value = supplier.*field;
        if (value && !value->isEmpty()) seen.insert(*value);
    }
    QStringList texts(seen.begin(), seen.end());
    std::sort(texts.begin(), texts.end());  // by character codes: upper case before lower case
    return texts;
}

// The kept suppliers ordered by their precomputed keys.
template <class Key>
QList<Supplier> suppliersInKeyOrder(const QList<Supplier>& suppliers, const std::vector<qsizetype>& kept,
                                    const std::vector<Key>& keys, bool descending) {
    std::vector<size_t> order(kept.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return descending ? keys[b] < keys[a] : keys[a] < keys[b]; });
    QList<Supplier> sorted;
    sorted.reserve(qsizetype(kept.size()));
    for (size_t index : order) sorted.append(suppliers.at(kept[index]));
    return sorted;
}

}  // namespace

const QStringList& supplierCategoryKeys() {
    static const QStringList keys{QStringLiteral("materials"), QStringLiteral("equipment_rental"),
                                  QStringLiteral("subcontractor"), QStringLiteral("services"),
                                  QStringLiteral("other")};
    return keys;
}

int SupplierListFilter::activeCount() const {
    return int(city.has_value()) + int(state.has_value()) + int(category.has_value()) +
           int(active.has_value()) + int(withItems.has_value()) + (isDefaultSort() ? 0 : 1);
}

bool SupplierListFilter::isDefaultSort() const {
    return sortBy == u"name" && sortOrder == u"asc";
}

void SupplierListFilter::clear() {
    *this = SupplierListFilter();
}

qint64 supplierItemCount(const Supplier& supplier) {
    return supplier.isMaterialSource() ? supplier.materialsCount : supplier.piecesCount;
}

bool isSupplierSelectable(const Supplier& supplier) {
    return !supplier.isSystem && !supplier.isMaterialSource();
}

QString supplierCategoriesLabel(const AppLocalizations& l10n, const Supplier& supplier) {
    if (!supplier.categories.isEmpty()) {
        QStringList labels;
        for (const QString& key : supplier.categories) labels << l10n.hmSupplierCategory(key);
        return labels.join(QStringLiteral(", "));
    }
    if (supplier.category && !supplier.category->isEmpty())
        return l10n.hmSupplierCategory(*supplier.category);
    return QStringLiteral("-");
}

QList<Supplier> applySupplierFilter(const QList<Supplier>& suppliers, const SupplierListFilter& filter,
                                    const AppLocalizations& l10n) {
    std::vector<qsizetype> kept;
    kept.reserve(size_t(suppliers.size()));
    for (qsizetype i = 0; i < suppliers.size(); ++i)
        if (passesSupplierFilter(suppliers.at(i), filter)) kept.push_back(i);

    const bool descending = filter.sortOrder == u"desc";
    if (filter.sortBy == u"materials_count") {
        std::vector<qint64> counts(kept.size());
        for (size_t i = 0; i < kept.size(); ++i) counts[i] = supplierItemCount(suppliers.at(kept[i]));
        return suppliersInKeyOrder(suppliers, kept, counts, descending);
    }
    std::vector<QString> keys(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const Supplier& supplier = suppliers.at(kept[i]);
        if (filter.sortBy == u"city") {
            keys[i] = supplier.city.value_or(QString());
        } else if (filter.sortBy == u"category") {
            const QString label = supplierCategoriesLabel(l10n, supplier);
            // Suppliers without a category go last in ascending order.
            keys[i] = label == u"-" ? QString(QChar(0xFFFF)) : label.toLower();
        } else {
            keys[i] = supplier.name.toLower();
        }
    }
    return suppliersInKeyOrder(suppliers, kept, keys, descending);
}

QStringList distinctSupplierCities(const QList<Supplier>& suppliers) {
    return distinctSupplierTexts(suppliers, &Supplier::city);
}

QStringList distinctSupplierStates(const QList<Supplier>& suppliers) {
    return distinctSupplierTexts(suppliers, &Supplier::state);
}

}  // namespace hm
