#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/billing/invoice.h"
#include "data/models/commission_rate_type.h"
#include "data/models/project/project.h"
#include "data/models/commission_type.h"
#include "data/models/quotes/quote_deposit_payment.h"
#include "data/models/user.h"

namespace hm {

// The display colours of the order enums are fixed per member so that every screen shows them alike.
enum class OrderStatus { active, completed, cancelled, onHold };

template <>
struct EnumTraits<OrderStatus> {
    static constexpr std::string_view typeName = "OrderStatus";
    static constexpr std::array entries{
        EnumEntry<OrderStatus>{OrderStatus::active, "active", "active", "orderStatusActive"},
        EnumEntry<OrderStatus>{OrderStatus::completed, "completed", "completed", "orderStatusCompleted"},
        EnumEntry<OrderStatus>{OrderStatus::cancelled, "cancelled", "cancelled",
                               "requisitionStatusCancelled"},
        EnumEntry<OrderStatus>{OrderStatus::onHold, "onHold", "on_hold", "orderStatusOnHold"},
    };
};

enum class OrderPaymentStatus { unpaid, partial, paid, refunded };

template <>
struct EnumTraits<OrderPaymentStatus> {
    static constexpr std::string_view typeName = "OrderPaymentStatus";
    static constexpr std::array entries{
        EnumEntry<OrderPaymentStatus>{OrderPaymentStatus::unpaid, "unpaid", "unpaid"},
        EnumEntry<OrderPaymentStatus>{OrderPaymentStatus::partial, "partial", "partial"},
        EnumEntry<OrderPaymentStatus>{OrderPaymentStatus::paid, "paid", "paid"},
        EnumEntry<OrderPaymentStatus>{OrderPaymentStatus::refunded, "refunded", "refunded"},
    };
};

// The order's export state in the accounting link.
enum class QuickBooksStatus { notExported, exported, needsAttention, disabled };

template <>
struct EnumTraits<QuickBooksStatus> {
    static constexpr std::string_view typeName = "QuickBooksStatus";
    static constexpr std::array entries{
        EnumEntry<QuickBooksStatus>{QuickBooksStatus::notExported, "notExported", "not_exported"},
        EnumEntry<QuickBooksStatus>{QuickBooksStatus::exported, "exported", "exported"},
        EnumEntry<QuickBooksStatus>{QuickBooksStatus::needsAttention, "needsAttention", "needs_attention"},
        EnumEntry<QuickBooksStatus>{QuickBooksStatus::disabled, "disabled", "disabled"},
    };
};

quint32 orderStatusColor(OrderStatus status);
quint32 orderPaymentStatusColor(OrderPaymentStatus status);
// The icon name of a payment state, from the Material icon font.
QString orderPaymentStatusIcon(OrderPaymentStatus status);
quint32 quickBooksStatusColor(QuickBooksStatus status);
// The colour of the payment state whose name is `name` exactly; none for any other text.
std::optional<quint32> orderPaymentStatusColorOf(const QString& name);

// The quote an order came from, in short.
struct QuoteSummary {
    QString id;
    std::optional<QString> number;
    QString status = QStringLiteral("draft");  // the quote's status as plain text
    QString currency = QStringLiteral("USD");
    double subtotal = 0;
    double tax = 0;
    double total = 0;
    std::optional<DateTime> validUntil;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> acceptedAt;
    std::optional<DateTime> createdAt;
    bool depositRequired = false;
    bool depositPaid = false;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;

    static QuoteSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuoteSummary&) const = default;
};

// One payment listed on an order; its dates stay the backend's texts.
struct PaymentRecord {
    QString id;
    double amount = 0;
    QString method = QStringLiteral("cash");
    std::optional<QString> reference;
    QString date;
    std::optional<QString> recordedAt;
    bool isDeposit = false;
    std::optional<qint64> installmentNumber;
    bool viaQuickBooks = false;

    static PaymentRecord fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PaymentRecord&) const = default;
};

// A sales order: what an accepted quote becomes, with its payments, invoices and accounting-link state.
struct Order {
    QString id;
    QString companyId;
    std::optional<qint64> createdBy;
    QString projectId;
    std::optional<QString> quoteId;
    std::optional<QString> number;
    std::optional<QString> name;
    QString currency = QStringLiteral("USD");
    double subtotal = 0;
    double tax = 0;
    double discountAmount = 0;
    double total = 0;
    OrderPaymentStatus paymentStatus = OrderPaymentStatus::unpaid;
    double amountPaid = 0;
    double balanceDue = 0;
    std::optional<DateTime> paymentDueDate;
    std::optional<std::vector<PaymentRecord>> payments;
    std::optional<QuoteDepositPayment> quoteDepositPayment;
    QuickBooksStatus quickbooksStatus = QuickBooksStatus::notExported;
    std::optional<QString> quickbooksId;
    std::optional<DateTime> quickbooksExportedAt;
    std::optional<QString> quickbooksError;
    std::optional<DateTime> saleDate;
    std::optional<QString> priceList;
    std::optional<QString> salesperson;
    std::optional<std::vector<JsonValue>> lineItems;
    std::optional<double> sqft;
    std::optional<QString> notes;
    std::optional<QString> poNumber;
    std::optional<JsonValue> drawingSnapshot;
    std::optional<QString> leadName;
    std::optional<QString> accountName;
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<JsonValue> billToAccount;
    std::optional<QString> paymentTerms;
    bool depositRequired = false;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;
    std::optional<qint64> installmentsCount;
    std::optional<QString> taxAllocationStrategy;
    std::optional<QString> effectiveTaxAllocationStrategy;  // takes precedence when present
    std::optional<QString> invoiceDisplayMode;
    OrderStatus status = OrderStatus::active;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    bool commissionEnabled = false;
    std::optional<CommissionType> commissionType;
    std::optional<CommissionRateType> commissionRateType;
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    std::optional<double> commissionAmount;
    bool commissionVisibleToCustomer = false;
    std::optional<QString> commissionRecipientType;
    std::optional<QString> commissionRecipientId;
    std::optional<std::vector<JsonValue>> commissionPerItem;
    std::optional<Project> project;
    std::optional<QuoteSummary> quoteSummary;  // "quote"
    std::optional<Invoice> invoice;
    std::vector<Invoice> invoices;
    std::optional<User> creator;

    static Order fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Order&) const = default;

    // Its number, else its name, else its job's title, else "Order <id>".
    QString displayName() const;

    // ---- billing rules
    // The order's invoices, else its single invoice.
    std::vector<Invoice> relatedInvoices() const;
    // The related invoices that are not cancelled.
    std::vector<Invoice> activeInvoices() const;
    // All tax on the final payment: the user makes only the first invoice, the backend the rest.
    bool isMultiInvoiceBilling() const;
    bool canCreateInvoice() const;
    // The first active, unpaid invoice with more than a cent outstanding.
    std::optional<Invoice> unpaidInvoiceForPayment() const;
};

}  // namespace hm
