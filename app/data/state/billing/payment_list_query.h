#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class QDebug;

namespace hm {

// The key of a payment list; equal queries share one held list.
struct PaymentListQuery {
    std::optional<QString> invoiceId;
    qint64 page = 1;
    std::optional<QString> status;

    bool operator==(const PaymentListQuery&) const = default;
};

size_t qHash(const PaymentListQuery& query, size_t seed = 0);
QDebug operator<<(QDebug debug, const PaymentListQuery& query);

}  // namespace hm
