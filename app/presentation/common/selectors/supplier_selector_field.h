#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/state/async_value.h"
#include "data/models/supplier.h"
#include "presentation/common/forms/search_entry.h"

namespace hm {

class SearchableDropdownField;

// Where the supplier selector gets its data: the suppliers whose name matches (every supplier for an empty
// query), and the supplier form, which receives the typed name (none when nothing was typed) and answers
// with the saved supplier or none when it was left without saving.
struct SupplierSelectorSource {
    using SuppliersState = state::AsyncValue<QList<Supplier>>;
    std::function<void(const QString& query, std::function<void(SuppliersState)> publish)> searchSuppliers;
    std::function<void(const std::optional<QString>& name, std::function<void(std::optional<Supplier>)> done)>
        createSupplier;
    // Makes every supplier list of the application load again.
    std::function<void()> invalidateSuppliers;
};

struct SupplierSelectorOptions {
    std::optional<Supplier> supplier;
    std::optional<QString> supplierName;  // the name when the caller has no record
    std::function<void(const std::optional<Supplier>&)> onChanged;
    std::optional<QString> label;
    QString helperText;
};

// The field that names the supplier of a bill, a transaction or a catalogue item: searches the suppliers in
// the search sheet and creates a new one through the supplier form with the typed name.
class SupplierSelectorField : public QWidget {
    Q_OBJECT
public:
    SupplierSelectorField(SupplierSelectorOptions options, SupplierSelectorSource source,
                          QWidget* parent = nullptr);

    // The caller's new choice, as after a rebuild.
    void setSelection(std::optional<Supplier> supplier, std::optional<QString> supplierName);
    std::optional<QString> displayName() const { return heldName_; }
    SearchableDropdownField* picker() const { return picker_; }

    // The label of a supplier category key in the user's language.
    static QString categoryLabel(const QString& key);

private:
    void loadItems(const QString& query, std::function<void(SearchState)> publish);
    void choose(const std::any& value);
    void createSupplier(const QString& query);
    void showName(std::optional<QString> name);

    SupplierSelectorOptions options_;
    SupplierSelectorSource source_;
    SearchableDropdownField* picker_;
    std::optional<QString> heldName_;
};

}  // namespace hm
