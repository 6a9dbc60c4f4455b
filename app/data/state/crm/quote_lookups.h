#pragma once

#include <QDebug>
#include <QHash>
#include <QList>
#include <QString>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_approval_history.h"

namespace hm {

// The quotes of one client or one job; empty values are not sent.
struct QuotesListKey {
    QString clientId;
    QString projectId;
    bool operator==(const QuotesListKey&) const = default;
};

inline size_t qHash(const QuotesListKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.clientId, key.projectId);
}
inline QDebug operator<<(QDebug debug, const QuotesListKey& key) {
    return debug << "clientId: " << key.clientId << ", projectId: " << key.projectId;
}

// Every quote of a client or job, kept for the whole run; deleting a quote drops every member.
extern const state::FutureProviderFamily<QList<Quote>, QuotesListKey> quotesListProvider;
// Dropped when no view watches them.
extern const state::FutureProviderFamily<Quote, QString> quoteDetailProvider;
extern const state::FutureProviderFamily<QList<QuoteApprovalHistory>, QString> quoteApprovalHistoryProvider;

}  // namespace hm
