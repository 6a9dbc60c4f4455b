#pragma once

#include <QCoro/QCoroTask>
#include <QSet>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/supplier.h"
#include "presentation/features/accounts/account_navigation.h"
#include "presentation/features/suppliers/supplier_list_filter.h"
#include "presentation/features/suppliers/supplier_menu_entries.h"
#include "presentation/shared/state/screen_view_preferences.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// What the suppliers list needs from outside: the page navigation and the signed-in user's rights (no
// company: nothing granted).
struct SuppliersScreenServices {
    AccountNavigation nav;
    std::function<bool(const QString&)> hasPermission;
};

// The company's suppliers as cards or a table, searched on the backend and filtered, sorted and selected
// on the device, with the details sheet, single and bulk deletion and the way to the supplier form.
class SuppliersScreen : public QWidget {
public:
    SuppliersScreen(state::ProviderContainer& container, SuppliersScreenServices services,
                    QWidget* parent = nullptr);
    ~SuppliersScreen() override;

    // The loaded list for the current search after the filters and the sort.
    QList<Supplier> shownSuppliers() const;
    const SupplierListFilter& filter() const { return filter_; }
    void setFilter(const SupplierListFilter& filter);
    // None or empty switches back to the unsearched list.
    void setSearchQuery(const std::optional<QString>& query);
    const std::optional<QString>& searchQuery() const { return searchQuery_; }
    void toggleSearch();
    bool isSearchShown() const { return showSearch_; }
    const QSet<QString>& selectedIds() const { return selectedIds_; }
    bool isSelectionMode() const { return selectionMode_; }
    void setChecked(const QString& id, bool checked);
    // Selects every shown selectable supplier, or empties the selection when something is selected.
    void toggleSelectAll();
    SupplierMenuFlags menuFlagsFor(const Supplier& supplier) const;
    void render();

    QCoro::Task<> confirmDelete(Supplier supplier);
    QCoro::Task<> bulkDelete();
    void showDetails(const Supplier& supplier);
    void navigateToCreate();
    void navigateToEdit(const Supplier& supplier);
    void onMenuChoice(const Supplier& supplier, const QString& choice);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderHeader();
    void renderPanel();
    void renderFiltersBar();
    void renderBody();
    QWidget* buildCards(const QList<Supplier>& shown);
    QWidget* buildTable(const QList<Supplier>& shown);
    QWidget* buildInfoBanner();
    QWidget* buildEmptyState();
    QWidget* buildBulkBar(const QList<Supplier>& shown);
    void showMoreMenu();
    void showAdvancedFilters();
    void watchList();
    bool can(const char* permission) const;
    bool isConnected() const;
    bool isLinked(const QString& supplierId) const;
    void placeFab();
    QCoro::Task<> exportToQuickBooks(Supplier supplier);
    QCoro::Task<> linkToQuickBooks(Supplier supplier);
    QCoro::Task<> switchViewMode(ListViewMode current);

    state::ProviderContainer& container_;
    SuppliersScreenServices services_;
    std::optional<QString> searchQuery_;
    bool showSearch_ = false;
    bool showInfoBanner_ = true;
    QSet<QString> selectedIds_;
    bool selectionMode_ = false;
    SupplierListFilter filter_;
    QHBoxLayout* header_;
    QVBoxLayout* panelHost_;
    QVBoxLayout* filtersBarHost_;
    QVBoxLayout* bodyHost_;
    QPushButton* fab_;
    std::unique_ptr<state::ProviderSubscription> listWatch_;
    std::unique_ptr<state::ProviderSubscription> connectionWatch_;
    std::unique_ptr<state::ProviderSubscription> mappingsWatch_;
    std::unique_ptr<state::ProviderSubscription> modeWatch_;
};

}  // namespace hm
