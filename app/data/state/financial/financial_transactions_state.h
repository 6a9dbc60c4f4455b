#pragma once

#include <QDebug>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "core/state/family.h"
#include "data/models/billing/financial_transaction.h"

namespace hm {

// The filters of one ledger list: views with equal keys share one holder and one request.
struct FinancialTransactionsKey {
    std::optional<QString> type;
    std::optional<QString> status;
    std::optional<QString> categoryId;
    std::optional<QString> clientId;
    std::optional<QString> dueFrom;  // "yyyy-MM-dd"
    std::optional<QString> dueTo;
    std::optional<QString> search;
    QString sortBy = QStringLiteral("due_date");
    QString sortDir = QStringLiteral("asc");
    int perPage = 50;
    bool operator==(const FinancialTransactionsKey&) const = default;
};

inline size_t qHash(const FinancialTransactionsKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.type.value_or(QString()), key.status.value_or(QString()),
                      key.categoryId.value_or(QString()), key.clientId.value_or(QString()),
                      key.dueFrom.value_or(QString()), key.dueTo.value_or(QString()),
                      key.search.value_or(QString()), key.sortBy, key.sortDir, key.perPage);
}

inline QDebug operator<<(QDebug debug, const FinancialTransactionsKey& key) {
    return debug << key.dueFrom.value_or(QString()) << ".." << key.dueTo.value_or(QString()) << key.perPage;
}

// The first page of the company's payables and receivables for a key, in the backend's order; dropped when
// nothing watches it. Only the first page is ever read.
extern const state::FutureProviderFamily<QList<FinancialTransaction>, FinancialTransactionsKey>
    financialTransactionsProvider;

}  // namespace hm
