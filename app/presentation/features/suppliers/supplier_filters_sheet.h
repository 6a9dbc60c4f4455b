#pragma once

#include <QStringList>
#include <functional>

#include "presentation/features/suppliers/supplier_list_filter.h"

class QWidget;

namespace hm {

class AppBottomSheet;

// The advanced filters of the suppliers list on a working copy: category, status, items, city, state
// (only those the loaded list has) and the order. "Apply Filters" hands the copy back and closes; closing
// any other way drops it.
QWidget* buildSupplierFiltersSheet(AppBottomSheet* sheet, const SupplierListFilter& current,
                                   const QStringList& cities, const QStringList& states,
                                   std::function<void(const SupplierListFilter&)> onApply);

void showSupplierFiltersSheet(QWidget* context, const SupplierListFilter& current, const QStringList& cities,
                              const QStringList& states,
                              std::function<void(const SupplierListFilter&)> onApply);

}  // namespace hm
