#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// Short forms of what came from a quote, carried on the quote so that its page, PDF and list can show them
// without loading the full records. Their statuses are plain texts.

// A contract sent for signature from the quote.
struct ContractSummary {
    QString id;
    std::optional<QString> number;
    QString title;
    QString status = QStringLiteral("draft");  // "draft", "sent", "viewed", "signed", "expired"
    std::optional<DateTime> sentAt;
    std::optional<DateTime> signedAt;
    std::optional<QString> signedByName;
    bool hasSignedPdf = false;
    std::optional<DateTime> createdAt;

    static ContractSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ContractSummary&) const = default;
};

// A payment received against the quote. `recordedAt` stays text; views show `paymentDate` first.
struct PaymentSummary {
    std::optional<QString> id;
    double amount = 0;
    double refundedAmount = 0;
    QString method = QStringLiteral("cash");
    std::optional<QString> reference;
    std::optional<DateTime> paymentDate;
    std::optional<QString> recordedAt;
    std::optional<QString> orderId;
    std::optional<QString> orderNumber;

    static PaymentSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PaymentSummary&) const = default;
};

// A sales order made from the quote.
struct OrderSummary {
    QString id;
    std::optional<QString> number;
    std::optional<QString> name;
    QString currency = QStringLiteral("USD");
    double total = 0;
    QString paymentStatus = QStringLiteral("unpaid");
    double amountPaid = 0;
    double balanceDue = 0;
    QString status = QStringLiteral("active");
    std::optional<DateTime> saleDate;
    std::optional<DateTime> createdAt;

    static OrderSummary fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const OrderSummary&) const = default;
};

}  // namespace hm
