#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include "l10n/app_localizations.h"
#include "presentation/features/suppliers/supplier_list_filter.h"

namespace hm {
namespace {

Supplier sampleSupplier(const QString& name, const QString& city = {}, const QStringList& categories = {}) {
    Supplier supplier;
    supplier.id = name.toLower();
    supplier.name = name;
    if (!city.isEmpty()) supplier.city = city;
    supplier.categories = categories;
    return supplier;
}

QStringList namesOf(const QList<Supplier>& suppliers) {
    QStringList names;
    for (const Supplier& supplier : suppliers) names << supplier.name;
    return names;
}

class SupplierListFilterTest : public ::testing::Test {
protected:
    AppLocalizations l10n = AppLocalizations::forLanguageTag(QStringLiteral("en"));
};

TEST_F(SupplierListFilterTest, EachFilterKeepsWhatTheListPromises) {
    Supplier portland = sampleSupplier("Alder", "Portland", {"materials"});
    portland.state = QStringLiteral("OR");
    portland.piecesCount = 3;
    Supplier newport = sampleSupplier("Birch", "Newport");
    newport.category = QStringLiteral("materials");  // single key, no list
    newport.isActive = false;
    Supplier blank = sampleSupplier("Cedar");
    blank.category = QString();
    Supplier paint = sampleSupplier("Dune", "Boston", {"services"});
    paint.source = QStringLiteral("material");
    paint.materialsCount = 0;
    paint.piecesCount = 9;  // a price-list material counts its colours, not pieces
    const QList<Supplier> all{portland, newport, blank, paint};

    using Set = void (*)(SupplierListFilter&);
    const struct {
        const char* name;
        Set set;
        QStringList kept;
    } cases[] = {
        {"city by containment, any case", [](SupplierListFilter& f) { f.city = "PORT"; }, {"Alder", "Birch"}},
        {"state needs a state", [](SupplierListFilter& f) { f.state = "or"; }, {"Alder"}},
        {"category from list or single key",
         [](SupplierListFilter& f) { f.category = "materials"; },
         {"Alder", "Birch"}},
        {"uncategorized", [](SupplierListFilter& f) { f.category = QString(); }, {"Cedar"}},
        {"inactive only", [](SupplierListFilter& f) { f.active = false; }, {"Birch"}},
        {"with items", [](SupplierListFilter& f) { f.withItems = true; }, {"Alder"}},
        {"without items", [](SupplierListFilter& f) { f.withItems = false; }, {"Birch", "Cedar", "Dune"}},
    };
    for (const auto& c : cases) {
        SupplierListFilter filter;
        c.set(filter);
        EXPECT_EQ(namesOf(applySupplierFilter(all, filter, l10n)), c.kept) << c.name;
    }
    EXPECT_EQ(namesOf(all), (QStringList{"Alder", "Birch", "Cedar", "Dune"}));
}

TEST_F(SupplierListFilterTest, SortsByEachFieldBothWays) {
    Supplier a = sampleSupplier("delta", "boston", {"subcontractor"});
    a.piecesCount = 5;
    Supplier b = sampleSupplier("Alpha", "Austin");
    b.piecesCount = 12;
    Supplier c = sampleSupplier("charlie", {}, {"equipment_rental"});
    c.piecesCount = 1;
    const QList<Supplier> all{a, b, c};
    const struct {
        QString by;
        QString order;
        QStringList names;
    } cases[] = {
        {"name", "asc", {"Alpha", "charlie", "delta"}},
        {"name", "desc", {"delta", "charlie", "Alpha"}},
        // Case matters for cities; a missing city sorts as empty text.
        {"city", "asc", {"charlie", "Alpha", "delta"}},
        // No category goes last ascending.
        {"category", "asc", {"charlie", "delta", "Alpha"}},
        {"category", "desc", {"Alpha", "delta", "charlie"}},
        {"materials_count", "asc", {"charlie", "delta", "Alpha"}},
        {"materials_count", "desc", {"Alpha", "delta", "charlie"}},
        {"anything", "asc", {"Alpha", "charlie", "delta"}},
    };
    for (const auto& c : cases) {
        SupplierListFilter filter;
        filter.sortBy = c.by;
        filter.sortOrder = c.order;
        EXPECT_EQ(namesOf(applySupplierFilter(all, filter, l10n)), c.names)
            << c.by.toStdString() << " " << c.order.toStdString();
    }
}

TEST_F(SupplierListFilterTest, CountsFiltersAndTheSortButNotTheDefaults) {
    SupplierListFilter filter;
    EXPECT_EQ(filter.activeCount(), 0);
    filter.sortOrder = QStringLiteral("desc");
    EXPECT_EQ(filter.activeCount(), 1);
    filter.category = QString();  // "Uncategorized" is a filter too
    filter.withItems = false;
    EXPECT_EQ(filter.activeCount(), 3);
    filter.clear();
    EXPECT_EQ(filter, SupplierListFilter());
}

TEST_F(SupplierListFilterTest, LabelsSelectabilityAndCollectedPlaces) {
    Supplier listed = sampleSupplier("A", {}, {"materials", "services"});
    Supplier single = sampleSupplier("B");
    single.category = QStringLiteral("whatever");
    EXPECT_EQ(supplierCategoriesLabel(l10n, listed), "Materials, Services");
    EXPECT_EQ(supplierCategoriesLabel(l10n, single), "Other");
    EXPECT_EQ(supplierCategoriesLabel(l10n, sampleSupplier("C")), "-");

    Supplier system = sampleSupplier("S");
    system.isSystem = true;
    Supplier material = sampleSupplier("M");
    material.source = QStringLiteral("material");
    EXPECT_TRUE(isSupplierSelectable(listed));
    EXPECT_FALSE(isSupplierSelectable(system));
    EXPECT_FALSE(isSupplierSelectable(material));

    const QList<Supplier> places{sampleSupplier("1", "austin"), sampleSupplier("2", "Boston"),
                                 sampleSupplier("3", "austin"), sampleSupplier("4")};
    EXPECT_EQ(distinctSupplierCities(places), (QStringList{"Boston", "austin"}));
    EXPECT_TRUE(distinctSupplierStates(places).isEmpty());
}

}  // namespace
}  // namespace hm
