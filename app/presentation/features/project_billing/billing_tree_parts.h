#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "data/models/billing/invoice.h"
#include "data/models/integration/qb_reconciliation.h"
#include "data/models/quotes/order.h"

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}
struct SectionFormats;
struct BillingTotals;

// A dashed placeholder for the next document of the chain; dimmed and inert without an action.
QWidget* billingSlotRow(char16_t icon, const QString& label, const QString& hint,
                        std::function<void()> action);
// "and 3 more..." under a list whose entries are partly hidden.
QWidget* billingMoreLink(const QString& label, std::function<void()> action);
// An open invoice of an order whose estimate was superseded, shown under the order that replaced it.
QWidget* billingSupersededWarning(const Invoice& invoice, const Order& supersededOrder,
                                  const Order& currentOrder, const SectionFormats& formats);

// The frame of one tree row: indentation by depth, the fold column, the QuickBooks page button and, under
// it, the QuickBooks check badge of the document.
struct BillingRowFrame {
    QString projectId;
    int depth = 0;
    bool canFold = false;
    bool collapsed = false;
    std::function<void()> toggle;
    bool siblingsHaveToggle = false;
    std::optional<QbReconciliationRow> reconciliationRow;
};
QWidget* billingRow(state::ProviderContainer& container, const BillingRowFrame& frame, QWidget* content,
                    const SectionFormats& formats);

// Paid against the balance due or the credit on file.
QWidget* billingTotalsStrip(const BillingTotals& totals, const SectionFormats& formats);

}  // namespace hm
