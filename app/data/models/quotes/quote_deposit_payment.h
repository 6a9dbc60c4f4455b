#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// The payment the backend creates for a quote's deposit, with the link at which the client pays it.
struct QuoteDepositPayment {
    QString id;
    std::optional<QString> number;
    double amount = 0;
    QString status = QStringLiteral("pending");
    std::optional<QString> paymentMethod;
    std::optional<QString> paymentDate;  // the backend's text, not parsed
    std::optional<QString> description;
    std::optional<QString> notes;
    bool isDeposit = true;
    std::optional<QString> paymentUrl;
    std::optional<DateTime> createdAt;

    static QuoteDepositPayment fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuoteDepositPayment&) const = default;

    bool isPending() const { return status == QLatin1String("pending"); }
};

}  // namespace hm
