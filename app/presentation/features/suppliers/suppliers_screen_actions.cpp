#include <QPointer>

#include "core/errors/app_exception.h"
#include "core/state/error_text.h"
#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/state/integrations/vendor_mappings_state.h"
#include "data/state/suppliers/suppliers_manager.h"
#include "data/state/suppliers/suppliers_state.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/common/table/bulk_delete.h"
#include "presentation/features/suppliers/quickbooks_vendor_dialog.h"
#include "presentation/features/suppliers/supplier_details_sheet.h"
#include "presentation/features/suppliers/supplier_filters_sheet.h"
#include "presentation/features/suppliers/suppliers_screen.h"

// The suppliers list's actions: deleting, the sheets it opens, the QuickBooks writes and the way to the form.

namespace hm {
namespace {

using L = AppLocalizations;

bool supplierIsRefusal(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppException&) {
        return true;
    } catch (...) {
    }
    return false;
}

// A refusal's own message as the backend worded it; any other failure as its text.
QString supplierFailureText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppException& failure) {
        return failure.message();
    } catch (...) {
    }
    return state::errorMessageOf(error);
}

}  // namespace

QCoro::Task<> SuppliersScreen::switchViewMode(ListViewMode current) {
    QPointer<SuppliersScreen> self(this);
    const ListViewMode next = co_await container_.notifier(screenViewPreferencesProvider)
                                  ->toggleListMode(ListViewScreen::suppliers, current);
    if (!self) co_return;
    if (next == ListViewMode::cards) {
        selectionMode_ = false;
        selectedIds_.clear();
    }
    render();
}

QCoro::Task<> SuppliersScreen::confirmDelete(Supplier supplier) {
    QPointer<SuppliersScreen> self(this);
    const std::optional<bool> answer = co_await ConfirmationDialog::showSoftDelete(
        this, uiText(&L::delete_, "Delete"),
        uiText(&L::confirmDeleteSupplier,
               "Are you sure you want to delete this supplier? The record will be archived."));
    if (!self || answer != true) co_return;
    auto manager = container_.notifier(suppliersManagerProvider);
    const bool deleted = co_await manager->deleteSupplier(supplier.id);
    if (!self) co_return;
    if (deleted) {
        SnackBarHelper::showSuccess(this,
                                    uiText(&L::supplierDeletedSuccessfully, "Supplier deleted successfully"));
        co_return;
    }
    const bool refused = manager->lastError() && supplierIsRefusal(manager->lastError());
    SnackBarHelper::showError(this, refused ? supplierFailureText(manager->lastError())
                                            : uiText(&L::errorDeletingSupplier, "Error deleting supplier"));
}

QCoro::Task<> SuppliersScreen::bulkDelete() {
    QPointer<SuppliersScreen> self(this);
    QStringList ids;
    for (const Supplier& supplier : shownSuppliers())
        if (selectedIds_.contains(supplier.id) && isSupplierSelectable(supplier)) ids << supplier.id;
    if (ids.isEmpty()) co_return;
    const std::optional<bool> answer = co_await ConfirmationDialog::showDelete(
        this, uiText(&L::deleteSelected, "Delete Selected"), uiTexts().confirmBatchDelete(int(ids.size())));
    if (!self || answer != true) co_return;
    auto manager = container_.notifier(suppliersManagerProvider);
    state::ProviderContainer* container = &container_;
    std::function<QCoro::Task<bool>(QString)> step = [manager](QString id) -> QCoro::Task<bool> {
        if (co_await manager->deleteSupplier(id)) co_return true;
        if (manager->lastError()) std::rethrow_exception(manager->lastError());
        throw AppException(QStringLiteral("Failed to delete supplier"));
    };
    const BulkDeleteOutcome outcome =
        co_await runBulkDeleteWithProgress(this, uiText(&L::delete_, "Delete"), ids, step);
    if (self) {
        selectionMode_ = false;
        selectedIds_.clear();
    }
    // Whatever was deleted stays deleted: every list reloads, also when the screen was closed meanwhile.
    invalidateSuppliersLists(*container);
    if (!self) co_return;
    render();
    QString summary = QStringLiteral("%1 ✓  •  %2 ✕").arg(outcome.ok).arg(outcome.fail);
    if (outcome.fail > 0 && outcome.lastError)
        summary += QLatin1Char('\n') + supplierFailureText(outcome.lastError);
    if (outcome.fail == 0)
        SnackBarHelper::showSuccess(this, summary);
    else if (outcome.ok > 0)
        SnackBarHelper::showWarning(this, summary);
    else
        SnackBarHelper::showError(this, summary);
}

void SuppliersScreen::showDetails(const Supplier& supplier) {
    SupplierDetailsActions actions;
    QPointer<SuppliersScreen> self(this);
    if (!supplier.isSystem && can("suppliers.edit"))
        actions.onEdit = [self, supplier] {
            if (self) self->navigateToEdit(supplier);
        };
    if (!supplier.isSystem && can("suppliers.delete"))
        actions.onDelete = [self, supplier] {
            if (self) self->confirmDelete(supplier);
        };
    actions.onExport = [self, supplier] {
        if (self) self->exportToQuickBooks(supplier);
    };
    actions.onLink = [self, supplier] {
        if (self) self->linkToQuickBooks(supplier);
    };
    actions.openLink = services_.nav.openLink;
    showSupplierDetailsSheet(this, container_, supplier, std::move(actions));
}

void SuppliersScreen::showAdvancedFilters() {
    const auto value = container_.read(suppliersListProvider({searchQuery_}));
    const QList<Supplier> loaded = value.valueOrNull() ? *value.valueOrNull() : QList<Supplier>();
    QPointer<SuppliersScreen> self(this);
    showSupplierFiltersSheet(this, filter_, distinctSupplierCities(loaded), distinctSupplierStates(loaded),
                             [self](const SupplierListFilter& chosen) {
                                 if (self) self->setFilter(chosen);
                             });
}

void SuppliersScreen::navigateToCreate() {
    if (!services_.nav.pushForAnswer) return;
    state::ProviderContainer* container = &container_;
    services_.nav.pushForAnswer(QStringLiteral("/suppliers/form"), {},
                                [container](const std::any&) { invalidateSuppliersLists(*container); });
}

void SuppliersScreen::navigateToEdit(const Supplier& supplier) {
    if (!services_.nav.pushForAnswer) return;
    state::ProviderContainer* container = &container_;
    services_.nav.pushForAnswer(QStringLiteral("/suppliers/form"), supplier,
                                [container](const std::any&) { invalidateSuppliersLists(*container); });
}

QCoro::Task<> SuppliersScreen::exportToQuickBooks(Supplier supplier) {
    QPointer<SuppliersScreen> self(this);
    SnackBarHelper::showInfo(this, uiText(&L::exportingToQuickBooks, "Exporting to QuickBooks..."));
    try {
        co_await QuickBooksActions::exportSupplier(container_, supplier.id);
        if (self) SnackBarHelper::showSuccess(this, uiTexts().exportedToQuickBooksSuccess(supplier.id));
    } catch (...) {
        if (self)
            SnackBarHelper::showError(
                this, uiText(&L::errorExportingToQuickBooks, "Error exporting to QuickBooks") +
                          QStringLiteral(": ") + friendlyErrorMessage(std::current_exception()));
    }
}

QCoro::Task<> SuppliersScreen::linkToQuickBooks(Supplier supplier) {
    QPointer<SuppliersScreen> self(this);
    const std::optional<Json> vendor =
        co_await chooseQuickBooksVendor(this, container_, linkVendorOptions(supplier.name));
    if (!self || !vendor) co_return;
    try {
        co_await QuickBooksActions::createVendorMapping(container_, supplier.id,
                                                        quickBooksVendorIdOf(*vendor));
        if (self) SnackBarHelper::showSuccess(this, uiText(&L::linkedSuccessfully, "Linked successfully"));
    } catch (...) {
        if (self) SnackBarHelper::showApiError(this, std::current_exception());
    }
}

}  // namespace hm
