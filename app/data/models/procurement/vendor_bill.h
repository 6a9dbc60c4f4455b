#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/models/status_look.h"

namespace hm {

enum class VendorBillStatus { draft, pending, approved, paid, partial, overdue, cancelled, disputed };

template <>
struct EnumTraits<VendorBillStatus> {
    using S = VendorBillStatus;
    static constexpr std::string_view typeName = "VendorBillStatus";
    // Several words are shared with requisitions and payments.
    static constexpr std::array entries{
        EnumEntry<S>{S::draft, "draft", "draft", "requisitionStatusDraft"},
        EnumEntry<S>{S::pending, "pending", "pending", "pending"},
        EnumEntry<S>{S::approved, "approved", "approved", "requisitionStatusApproved"},
        EnumEntry<S>{S::paid, "paid", "paid", "paymentStatusPaid"},
        EnumEntry<S>{S::partial, "partial", "partial", "paymentStatusPartial"},
        EnumEntry<S>{S::overdue, "overdue", "overdue", "invoiceStatsOverdue"},
        EnumEntry<S>{S::cancelled, "cancelled", "cancelled", "requisitionStatusCancelled"},
        EnumEntry<S>{S::disputed, "disputed", "disputed", "vendorBillStatusDisputed"},
    };
};

StatusLook vendorBillStatusLook(VendorBillStatus status);

// One line of a bill. The reals accept numbers sent as text (unreadable ones are 0); a missing quantity
// is 1. The total is kept as sent.
struct VendorBillItem {
    QString id;
    QString vendorBillId;
    std::optional<QString> purchaseOrderItemId;
    QString description;
    double quantity = 1.0;
    std::optional<QString> unit;
    double unitPrice = 0.0;
    double total = 0.0;
    std::optional<QString> categoryId;
    std::optional<QString> notes;
    std::optional<QString> createdAt;  // as sent

    static VendorBillItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const VendorBillItem&) const = default;
};

struct VendorBillSupplierSummary {
    QString id;
    QString name;
    std::optional<QString> email;
    std::optional<QString> phone;

    static VendorBillSupplierSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const VendorBillSupplierSummary&) const = default;
};

// A supplier's invoice to the company. Amounts are the backend's, never recomputed from the lines; dates
// stay the backend's texts.
struct VendorBill {
    QString id;
    QString companyId;
    QString supplierId;
    std::optional<QString> purchaseOrderId;
    QString billNumber;
    std::optional<QString> supplierInvoiceNumber;  // travels as "vendor_reference"
    VendorBillStatus status = VendorBillStatus::draft;
    std::optional<QString> statusLabel;
    std::optional<QString> statusColor;
    QString billDate;
    std::optional<QString> dueDate;
    std::optional<QString> paidDate;
    double subtotal = 0.0;
    double taxAmount = 0.0;
    double discountAmount = 0.0;
    double total = 0.0;  // travels as "total_amount"
    double amountPaid = 0.0;
    double balanceDue = 0.0;
    bool isOverdue = false;
    QString currency = QStringLiteral("USD");
    std::optional<QString> notes;
    std::optional<QString> paymentTerms;
    QStringList attachments;  // addresses of the attached files
    std::optional<QString> approvedBy;
    std::optional<QString> approvedAt;
    std::optional<QString> financialTransactionId;
    std::optional<VendorBillSupplierSummary> supplier;
    std::vector<VendorBillItem> items;
    std::optional<qint64> itemsCount;
    std::optional<QString> quickbooksBillId;
    std::optional<QString> qbSyncStatus;
    std::optional<QString> quickbooksSyncedAt;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static VendorBill fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const VendorBill&) const = default;
};

}  // namespace hm
