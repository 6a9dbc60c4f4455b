#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/billing/invoice_line_item.h"
#include "data/models/billing/payment_plan.h"
#include "data/models/project/kanban_stage.h"
#include "data/models/user.h"

class QDebug;

namespace hm {

// The order of the members matters to the status rules below.
enum class InvoiceStatus { draft, sent, partiallyPaid, paid, overdue, cancelled };

template <>
struct EnumTraits<InvoiceStatus> {
    static constexpr std::string_view typeName = "InvoiceStatus";
    static constexpr std::array entries{
        EnumEntry<InvoiceStatus>{InvoiceStatus::draft, "draft", "draft", "requisitionStatusDraft"},
        EnumEntry<InvoiceStatus>{InvoiceStatus::sent, "sent", "sent", "invoiceStatusSent"},
        EnumEntry<InvoiceStatus>{InvoiceStatus::partiallyPaid, "partiallyPaid", "partially_paid",
                                 "invoiceStatusPartiallyPaid"},
        EnumEntry<InvoiceStatus>{InvoiceStatus::paid, "paid", "paid", "commissionPaid"},
        EnumEntry<InvoiceStatus>{InvoiceStatus::overdue, "overdue", "overdue", "invoiceStatusOverdue"},
        EnumEntry<InvoiceStatus>{InvoiceStatus::cancelled, "cancelled", "cancelled",
                                 "commissionStatusCancelled"},
    };
};

// ARGB colours of the invoice status badges.
namespace invoice_colors {
inline constexpr quint32 overpaid = 0xFF9C27B0;
inline constexpr quint32 draft = 0xFF9E9E9E;
inline constexpr quint32 sent = 0xFF2196F3;
inline constexpr quint32 partiallyPaid = 0xFFFFC107;
inline constexpr quint32 paid = 0xFF4CAF50;
inline constexpr quint32 overdue = 0xFFFF9800;
inline constexpr quint32 cancelled = 0xFFF44336;
inline constexpr quint32 noStage = 0xFF9E9E9E;
}  // namespace invoice_colors

quint32 invoiceStatusColor(InvoiceStatus status);

// The billing document of a client or of a bill-to account, with its lines, payment plan and the
// accounting link's state.
struct Invoice {
    QString id;
    QString companyId;
    std::optional<QString> clientId;
    std::optional<QString> clientName;
    std::optional<QString> clientEmail;
    std::optional<QString> clientAvatarUrl;
    QString billToType = QStringLiteral("client");  // "client" or "account"
    std::optional<QString> billToAccountId;
    std::optional<JsonValue> billToAccount;
    std::optional<QString> accountName;
    std::optional<QString> projectId;
    std::optional<QString> projectName;
    std::optional<QString> projectCode;
    // The job-board stage object as sent ("name", "slug", "color_hex").
    std::optional<KanbanStage> projectKanbanStage;
    std::optional<QString> projectStageLabel;
    std::optional<QString> orderId;
    std::optional<QString> orderNumber;
    std::optional<QString> salespersonName;
    std::optional<qint64> sequenceNumber;
    std::optional<QString> invoiceType;  // "deposit", "progress" or "final" for invoices of an order
    std::optional<double> parentOrderTotal;
    QString invoiceNumber;
    std::optional<QString> poNumber;
    DateTime issueDate;
    DateTime dueDate;
    double subtotal = 0;
    double tax = 0;
    double discountAmount = 0;
    double total = 0;
    QString currency;
    InvoiceStatus status = InvoiceStatus::draft;
    std::vector<InvoiceLineItem> lineItems;
    std::optional<QString> notes;
    std::optional<QString> terms;
    std::vector<JsonValue> attachments;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> paidAt;
    std::optional<DateTime> firstViewedAt;
    std::optional<DateTime> lastViewedAt;
    qint64 viewCount = 0;
    DateTime createdAt;
    DateTime updatedAt;
    std::optional<DateTime> deletedAt;
    double totalPaid = 0;
    double balanceDueRaw = 0;  // the server's figure; balanceDue() decides what is shown
    std::optional<bool> isOverdueRaw;
    std::optional<PaymentPlan> paymentPlan;
    std::optional<QString> paymentUrl;
    std::optional<QString> quickbooksInvoiceId;
    std::optional<QString> quickbooksSyncStatus;
    std::optional<DateTime> quickbooksLastSyncedAt;
    bool hasGatewayPayments = false;
    std::optional<qint64> createdBy;
    std::optional<User> creator;
    QString source = QStringLiteral("manual");  // "manual" or "quickbooks"

    static Invoice fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Invoice&) const = default;

    // The balance the system shows: the server's balance once anything was paid or when it is positive,
    // else the whole total.
    double balanceDue() const;

    // ---- status rules shared by every invoice view; the overdue rules read the clock at each call
    // The earliest due date of the plan's unpaid instalments, else the invoice's own due date.
    DateTime governingDueDate() const;
    bool isOverdue() const;
    qint64 daysOverdue() const;  // whole 24-hour days since the governing due moment
    bool isOverpaid() const;
    bool isIssuedNotSent() const;
    bool isQuickBooksOnly() const;
    bool isSyncedToQuickBooks() const;
    quint32 statusColor() const;
    // The AppLocalizations getter of the status text to show.
    QString statusLabelKey() const;
    // The job stage's name as sent, else the stored stage label.
    std::optional<QString> projectStageName() const;
    quint32 projectStageColor() const;
};

// The query of an invoice (or quote) list page; equal queries find the same held list.
struct InvoiceListQuery {
    std::optional<QString> clientId;
    qint64 page = 1;
    std::optional<QString> projectId;
    std::optional<QString> status;

    bool operator==(const InvoiceListQuery&) const = default;
};

size_t qHash(const InvoiceListQuery& query, size_t seed = 0);
QDebug operator<<(QDebug debug, const InvoiceListQuery& query);

}  // namespace hm
