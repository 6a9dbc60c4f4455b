#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

enum class PaymentStatus { pending, completed, failed, refunded, partiallyRefunded };

template <>
struct EnumTraits<PaymentStatus> {
    static constexpr std::string_view typeName = "PaymentStatus";
    static constexpr std::array entries{
        EnumEntry<PaymentStatus>{PaymentStatus::pending, "pending", "pending"},
        EnumEntry<PaymentStatus>{PaymentStatus::completed, "completed", "completed"},
        EnumEntry<PaymentStatus>{PaymentStatus::failed, "failed", "failed"},
        EnumEntry<PaymentStatus>{PaymentStatus::refunded, "refunded", "refunded"},
        EnumEntry<PaymentStatus>{PaymentStatus::partiallyRefunded, "partiallyRefunded", "partially_refunded"},
    };
};

// Money the company received: recorded by hand, charged through a card gateway or taken over from
// QuickBooks. The gateway's answer, the card details and the links are kept as sent.
struct Payment {
    QString id;
    QString companyId;
    std::optional<QString> invoiceId;
    std::optional<QString> projectId;
    std::optional<QString> quoteId;
    std::optional<QString> appliedToInvoiceId;
    std::optional<QString> clientId;
    double amount = 0;
    double surchargeAmount = 0;
    // What was paid back of it; only some answers carry it.
    std::optional<double> refundedAmount;
    QString paymentMethod;  // the name of one of the company's payment methods
    std::optional<JsonValue> paymentMethodDetails;
    std::optional<QString> checkPhotoUrl;
    std::optional<QString> transactionId;
    std::optional<QString> referenceNumber;
    DateTime paymentDate;
    PaymentStatus status = PaymentStatus::pending;
    std::optional<QString> gateway;
    std::optional<JsonValue> gatewayResponse;
    std::optional<QString> notes;
    std::optional<QString> description;
    std::optional<QString> processedBy;
    std::optional<QString> projectCode;
    std::optional<QString> projectName;
    std::optional<QString> clientName;
    std::optional<QString> clientAvatarUrl;
    std::optional<QString> quickbooksPaymentId;
    std::optional<DateTime> quickbooksSyncedAt;
    bool isAppliedDeposit = false;
    bool isDeposit = false;
    std::optional<QString> depositPaymentUrl;
    DateTime createdAt;
    DateTime updatedAt;
    QString source = QStringLiteral("manual");
    std::optional<JsonValue> related;

    static Payment fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Payment&) const = default;

    // The fixed English status text of the payment lists ("Partially Refunded").
    QString statusLabel() const;
    bool isQuickBooksOnly() const;
    // What the company keeps of it: the amount less any refund the answer reported.
    double keptAmount() const;
};

}  // namespace hm
