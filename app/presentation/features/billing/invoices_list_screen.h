#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "data/models/billing/invoice.h"
#include "presentation/features/billing/billing_list_hooks.h"
#include "presentation/features/billing/billing_list_selection.h"

class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// What opens the invoice list: the whole company's list, or one job's.
struct InvoicesListParams {
    std::optional<QString> projectId;
    std::optional<QString> clientId;  // passed on to a new invoice; it does not narrow the list
    std::optional<QString> clientName;
    std::optional<QString> projectTitle;
    std::optional<QString> status;  // the first status choice, when it is one the list knows
};

// The office's invoices: status figures, search and filters, cards or a table, the totals of what is
// shown, bulk deletion and a spreadsheet export. Everything comes from the billing holders; the filters
// outlive the screen, the status choice and the selection do not.
class InvoicesListScreen : public QWidget {
public:
    // The wait after typing before the backend is asked again, so a word typed is one request.
    static constexpr int kSearchDelayMs = 400;

    InvoicesListScreen(state::ProviderContainer& container, InvoicesListParams params, BillingListHooks hooks,
                       QWidget* parent = nullptr);
    ~InvoicesListScreen() override;

    const std::optional<QString>& statusChoice() const { return status_; }
    void setStatusChoice(const std::optional<QString>& status);
    // The loaded list under the screen's key, run through the filter.
    QList<Invoice> shownInvoices() const;
    const QStringList& selectedIds() const { return selection_.ids(); }
    bool isSelectionMode() const { return selection_.isActive(); }
    // Ticking a row turns selection on; unticking the last one turns it off.
    void setChecked(const QString& id, bool checked);
    void toggleSearch();
    void refreshInvoices();
    void createInvoice();
    void openInvoice(const QString& id);
    QCoro::Task<> confirmDeleteInvoice(Invoice invoice);
    QCoro::Task<> deleteSelected();
    QCoro::Task<> exportCsv();

private:
    InvoiceListQuery listKey() const;
    void render();
    void renderHeader();
    void renderPanel();
    void renderFigures();
    void renderBody();
    QWidget* buildCards(const QList<Invoice>& shown);
    QWidget* buildTable(const QList<Invoice>& shown);
    QWidget* buildBulkBar();
    void showScreenMenu();
    void showRowMenu(const Invoice& invoice, const QPoint& globalPosition);
    void onSearchChanged(const QString& text);
    void applyAmountRange();
    void clearFilters(bool alsoFields);
    void endSelection();
    void openInQuickBooks(const Invoice& invoice);
    bool somethingDiffers() const;
    void watchList();

    state::ProviderContainer& container_;
    InvoicesListParams params_;
    BillingListHooks hooks_;
    std::optional<QString> status_;
    bool showSearch_ = true;
    BillingListSelection selection_;
    QString typedSearch_;
    QString minText_;
    QString maxText_;
    QTimer searchDelay_;
    QHBoxLayout* header_;
    QVBoxLayout* panelHost_;
    QVBoxLayout* figuresHost_;
    QVBoxLayout* bodyHost_;
    std::unique_ptr<state::ProviderSubscription> listWatch_;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
};

}  // namespace hm
