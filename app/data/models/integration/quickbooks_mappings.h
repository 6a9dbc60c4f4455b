#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// The state of a link between a local record and an accounting document. A missing state is `synced`.
enum class QuickBooksMappingSyncStatus { synced, pending, conflict, needsUpdate, converted };

template <>
struct EnumTraits<QuickBooksMappingSyncStatus> {
    using S = QuickBooksMappingSyncStatus;
    static constexpr std::string_view typeName = "QuickBooksMappingSyncStatus";
    static constexpr std::array entries{
        EnumEntry<S>{S::synced, "synced", "synced"},
        EnumEntry<S>{S::pending, "pending", "pending"},
        EnumEntry<S>{S::conflict, "conflict", "conflict"},
        EnumEntry<S>{S::needsUpdate, "needsUpdate", "needs_update"},
        EnumEntry<S>{S::converted, "converted", "converted"},
    };
};

// In every mapping the ids are JSON texts (a number fails the read) and `quickbooksData` is the
// accounting document as the backend last saw it.

struct QuickBooksInvoiceMapping {
    QString id;
    QString companyId;
    QString orderId;
    QString quickbooksInvoiceId;
    std::optional<QString> quickbooksDocNumber;
    std::optional<QString> syncToken;
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::synced;
    std::optional<JsonValue> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QuickBooksInvoiceMapping fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksInvoiceMapping&) const = default;
};

// The local payment as a payment mapping summarises it.
struct PaymentNested {
    QString id;
    QString invoiceId;
    double amount = 0.0;  // a number sent as text is read; anything unreadable is 0
    QString paymentMethod;
    DateTime paymentDate;
    QString status;

    static PaymentNested fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PaymentNested&) const = default;
};

struct QuickBooksPaymentMapping {
    QString id;
    QString companyId;
    QString paymentId;
    QString quickbooksPaymentId;
    std::optional<QString> syncToken;
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::synced;
    std::optional<JsonValue> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<PaymentNested> payment;

    static QuickBooksPaymentMapping fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksPaymentMapping&) const = default;
};

// A quote linked to an accounting estimate; names the invoice once the estimate was turned into one.
struct QuickBooksEstimateMapping {
    QString id;
    QString companyId;
    QString quoteId;
    QString quickbooksEstimateId;
    std::optional<QString> quickbooksDocNumber;
    std::optional<QString> syncToken;
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::synced;
    std::optional<QString> quickbooksInvoiceId;
    std::optional<JsonValue> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> convertedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QuickBooksEstimateMapping fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksEstimateMapping&) const = default;
};

struct QuickBooksVendorMapping {
    QString id;
    QString companyId;
    QString supplierId;
    QString quickbooksVendorId;
    std::optional<QString> syncToken;
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::synced;
    std::optional<JsonValue> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QuickBooksVendorMapping fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksVendorMapping&) const = default;
};

}  // namespace hm
