#include "data/state/crm/quotes_filter.h"

#include <algorithm>

#include "data/json/json.h"

namespace hm {

namespace {

template <class T>
void apply(std::optional<T>& field, const std::optional<T>& given, bool clear) {
    if (clear) {
        field.reset();
    } else if (given) {
        field = given;
    }
}

qint64 dayStart(const DateTime& day) {
    return DateTime::local(day.year(), day.month(), day.day()).value_or(day).microsecondsSinceEpoch();
}

qint64 dayEnd(const DateTime& day) {
    return DateTime::local(day.year(), day.month(), day.day(), 23, 59, 59)
        .value_or(day)
        .microsecondsSinceEpoch();
}

bool containsLower(const std::optional<QString>& text, const QString& term) {
    return text && text->toLower().contains(term);
}

// The search reads these names, in this order.
bool matchesSearch(const Quote& quote, const QString& term) {
    if (containsLower(quote.number, term) || containsLower(quote.clientName(), term)) return true;
    if (quote.project) {
        const Project& job = *quote.project;
        if (job.client && containsLower(job.client->accountName, term)) return true;
        if (containsLower(job.accountName, term) || containsLower(job.billToAccountName, term)) return true;
    }
    if (quote.billToAccount && quote.billToAccount->isObject()) {
        const Json& account = quote.billToAccount->get();
        const auto name = account.find("name");
        if (name != account.end() && name->is_string() &&
            QString::fromStdString(name->get<std::string>()).toLower().contains(term))
            return true;
    }
    return quote.project && containsLower(quote.project->title, term);
}

qint64 createdKey(const Quote& quote) {
    static const qint64 fallback = DateTime::local(2000, 1, 1)->microsecondsSinceEpoch();
    return quote.createdAt ? quote.createdAt->microsecondsSinceEpoch() : fallback;
}

qint64 validUntilKey(const Quote& quote) {
    static const qint64 fallback = DateTime::local(2100, 1, 1)->microsecondsSinceEpoch();
    return quote.validUntil ? quote.validUntil->microsecondsSinceEpoch() : fallback;
}

template <class T>
int compareQuoteKeys(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareQuotes(const Quote& a, const Quote& b, QuotesSortBy sortBy) {
    switch (sortBy) {
        case QuotesSortBy::createdAt:
            return compareQuoteKeys(createdKey(a), createdKey(b));
        case QuotesSortBy::validUntil:
            return compareQuoteKeys(validUntilKey(a), validUntilKey(b));
        case QuotesSortBy::total:
            return compareQuoteKeys(a.total, b.total);
        case QuotesSortBy::client:
            return compareQuoteKeys(a.clientName().value_or(QString()), b.clientName().value_or(QString()));
    }
    return 0;
}

}  // namespace

QuotesFilter QuotesFilter::copyWith(const Changes& changes) const {
    QuotesFilter next = *this;
    apply(next.status, changes.status, changes.clearStatus);
    apply(next.dateFrom, changes.dateFrom, changes.clearDateFrom);
    apply(next.dateTo, changes.dateTo, changes.clearDateTo);
    apply(next.hasOrders, changes.hasOrders, changes.clearHasOrders);
    apply(next.search, changes.search, changes.clearSearch);
    apply(next.minAmount, changes.minAmount, changes.clearMinAmount);
    apply(next.maxAmount, changes.maxAmount, changes.clearMaxAmount);
    apply(next.expiringOnly, changes.expiringOnly, changes.clearExpiringOnly);
    if (changes.sortBy) next.sortBy = *changes.sortBy;
    if (changes.sortAscending) next.sortAscending = *changes.sortAscending;
    return next;
}

bool QuotesFilter::hasFilters() const {
    return status || dateFrom || dateTo || hasOrders.value_or(false) || (search && !search->isEmpty()) ||
           minAmount || maxAmount || expiringOnly.value_or(false);
}

QList<Quote> applyQuoteClientFilters(const QList<Quote>& quotes, const QuotesFilter& filter) {
    const QString term = filter.search ? filter.search->toLower() : QString();
    QList<Quote> kept;
    for (const Quote& quote : quotes) {
        const qint64 created = quote.createdAt ? quote.createdAt->microsecondsSinceEpoch() : 0;
        if (filter.dateFrom && (!quote.createdAt || created < dayStart(*filter.dateFrom))) continue;
        if (filter.dateTo && (!quote.createdAt || created > dayEnd(*filter.dateTo))) continue;
        if (filter.hasOrders.value_or(false) && quote.orders.empty()) continue;
        if (!term.isEmpty() && !matchesSearch(quote, term)) continue;
        if (filter.minAmount && quote.total < *filter.minAmount) continue;
        if (filter.maxAmount && quote.total > *filter.maxAmount) continue;
        if (filter.expiringOnly.value_or(false) && !quote.isExpired && !quote.isExpiringSoon) continue;
        kept.append(quote);
    }
    std::stable_sort(kept.begin(), kept.end(), [&](const Quote& a, const Quote& b) {
        const int order = compareQuotes(a, b, filter.sortBy);
        return filter.sortAscending ? order < 0 : order > 0;
    });
    return kept;
}

}  // namespace hm
