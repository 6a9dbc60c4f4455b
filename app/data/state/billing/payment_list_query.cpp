#include "data/state/billing/payment_list_query.h"

#include <QDebug>
#include <QHash>

namespace hm {

size_t qHash(const PaymentListQuery& query, size_t seed) {
    return qHashMulti(seed, query.invoiceId.value_or(QString()), query.invoiceId.has_value(), query.page,
                      query.status.value_or(QString()), query.status.has_value());
}

QDebug operator<<(QDebug debug, const PaymentListQuery& query) {
    QDebugStateSaver saver(debug);
    debug.nospace() << "invoice=" << query.invoiceId.value_or(QStringLiteral("-")) << ", page=" << query.page
                    << ", status=" << query.status.value_or(QStringLiteral("-"));
    return debug;
}

}  // namespace hm
