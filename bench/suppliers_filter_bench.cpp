// The suppliers list's filter and sort, run on every keystroke over the loaded list, against a plain sort of
// the same 20,000 suppliers by lower-case name in the same run: the list's work per keystroke should stay
// within a small factor of that floor.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "data/models/supplier.h"
#include "l10n/app_localizations.h"
#include "presentation/features/suppliers/supplier_list_filter.h"

namespace {

constexpr int kSuppliers = 20000;

const QList<hm::Supplier>& benchSuppliers() {
    static const QList<hm::Supplier> list = [] {
        static const QStringList cities{"Austin", "Portland", "Newport", "boston", "Round Rock"};
        static const QStringList kinds{"materials", "equipment_rental", "subcontractor", "services", "other"};
        QList<hm::Supplier> suppliers;
        suppliers.reserve(kSuppliers);
        for (int i = 0; i < kSuppliers; ++i) {
            hm::Supplier supplier;
            supplier.id = QString::number(i + 1);
            supplier.name = QStringLiteral("Supplier %1 Stone").arg((i * 7919) % kSuppliers);
            if (i % 9 != 0) supplier.city = cities.at(i % cities.size());
            if (i % 4 != 0) supplier.categories = {kinds.at(i % kinds.size())};
            supplier.piecesCount = i % 13;
            supplier.isActive = i % 11 != 0;
            suppliers.append(supplier);
        }
        return suppliers;
    }();
    return list;
}

const hm::AppLocalizations& benchTexts() {
    static const hm::AppLocalizations texts = hm::AppLocalizations::forLanguageTag(QStringLiteral("en"));
    return texts;
}

void BM_SupplierFilterByName(benchmark::State& state) {
    hm::SupplierListFilter filter;
    filter.active = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(hm::applySupplierFilter(benchSuppliers(), filter, benchTexts()));
    state.SetItemsProcessed(state.iterations() * kSuppliers);
}

void BM_SupplierFilterByCategoryDescending(benchmark::State& state) {
    hm::SupplierListFilter filter;
    filter.city = QStringLiteral("port");
    filter.sortBy = QStringLiteral("category");
    filter.sortOrder = QStringLiteral("desc");
    for (auto _ : state)
        benchmark::DoNotOptimize(hm::applySupplierFilter(benchSuppliers(), filter, benchTexts()));
    state.SetItemsProcessed(state.iterations() * kSuppliers);
}

// The floor: copy the list and sort it by lower-case name, nothing else.
void BM_PlainSortByName(benchmark::State& state) {
    for (auto _ : state) {
        QList<hm::Supplier> copy = benchSuppliers();
        std::sort(copy.begin(), copy.end(), [](const hm::Supplier& a, const hm::Supplier& b) {
            return a.name.toLower() < b.name.toLower();
        });
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations() * kSuppliers);
}

}  // namespace

BENCHMARK(BM_SupplierFilterByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SupplierFilterByCategoryDescending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSortByName)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
