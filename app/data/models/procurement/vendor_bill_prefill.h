#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/time/date_time.h"

namespace hm {

struct VendorBillPrefillItem {
    QString description;
    double quantity = 0.0;
    double unitPrice = 0.0;
    std::optional<QString> purchaseOrderItemId;  // the purchase-order line it bills
};

// The values that open the new-bill form already filled in (from a purchase order, a photographed
// receipt or the bill inbox). Not a backend record: no JSON form.
struct VendorBillPrefill {
    std::optional<QString> purchaseOrderId;
    std::optional<QString> supplierId;
    std::optional<QString> vendorName;         // looked up among the suppliers when no supplier id is given
    std::vector<VendorBillPrefillItem> items;  // none gives the form one empty line
    std::optional<QString> projectId;
    std::optional<DateTime> billDate;  // today when absent
    QStringList attachments;
    double tax = 0.0;
    std::optional<QString> vendorReference;
    std::optional<DateTime> dueDate;
    std::optional<QString> inboundBillId;  // the bill-inbox entry this bill answers
};

}  // namespace hm
