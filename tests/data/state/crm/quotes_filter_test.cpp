#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <functional>

#include "data/json/json.h"
#include "data/state/crm/quotes_filter.h"
#include "record_ids.h"

namespace hm {
namespace {

using test::clientNamed;
using test::idsOf;

Quote quote(const QString& id, double total, std::optional<DateTime> created) {
    Quote q;
    q.id = id;
    q.total = total;
    q.createdAt = created;
    return q;
}

QuotesFilter sortedBy(QuotesSortBy sortBy, bool ascending) {
    QuotesFilter filter;
    filter.sortBy = sortBy;
    filter.sortAscending = ascending;
    return filter;
}

DateTime local(int day, int hour, int minute = 0, int second = 0, int ms = 0) {
    return *DateTime::local(2026, 5, day, hour, minute, second, ms);
}

TEST(QuotesFilter, ClientSideFiltersKeepOnlyWhatPassesEveryRule) {
    Quote early = quote("early", 100, local(10, 0, 0, 0));
    Quote late = quote("late", 250, local(10, 23, 59, 59));
    Quote tooLate = quote("tooLate", 300, local(10, 23, 59, 59, 500));
    Quote undated = quote("undated", 100, std::nullopt);
    Quote before = quote("before", 50, local(9, 23, 59, 59));
    late.orders.emplace_back();
    tooLate.isExpired = true;
    before.isExpiringSoon = true;
    const QList<Quote> quotes{early, late, tooLate, undated, before};
    const DateTime day = local(10, 15);

    const struct {
        const char* what;
        std::function<void(QuotesFilter&)> set;
        QStringList kept;
    } cases[] = {
        {"one local day",
         [&](QuotesFilter& f) {
             f.dateFrom = day;
             f.dateTo = day;
         },
         {"late", "early"}},
        {"from the day on", [&](QuotesFilter& f) { f.dateFrom = day; }, {"tooLate", "late", "early"}},
        {"with orders", [](QuotesFilter& f) { f.hasOrders = true; }, {"late"}},
        {"orders not required",
         [](QuotesFilter& f) { f.hasOrders = false; },
         {"tooLate", "late", "early", "before", "undated"}},
        {"amount bounds are inclusive",
         [](QuotesFilter& f) {
             f.minAmount = 100.0;
             f.maxAmount = 250.0;
         },
         {"late", "early", "undated"}},
        {"expired or expiring", [](QuotesFilter& f) { f.expiringOnly = true; }, {"tooLate", "before"}},
    };
    for (const auto& c : cases) {
        QuotesFilter filter;
        c.set(filter);
        EXPECT_EQ(idsOf(applyQuoteClientFilters(quotes, filter)), c.kept) << c.what;
    }
}

TEST(QuotesFilter, SearchLooksThroughNumberNamesAndJobInAnyCase) {
    Quote numbered = quote("numbered", 1, std::nullopt);
    numbered.number = QStringLiteral("Q-0042");
    Quote billed = quote("billed", 1, std::nullopt);
    billed.project = Project{};
    billed.project->billToAccountName = QStringLiteral("Stone Works Ltd");
    Quote accountMap = quote("accountMap", 1, std::nullopt);
    accountMap.billToAccount = JsonValue(Json{{"name", "Granite House"}});
    Quote titled = quote("titled", 1, std::nullopt);
    titled.project = Project{};
    titled.project->title = QStringLiteral("Kitchen island");
    const Quote blank = quote("blank", 1, std::nullopt);
    const QList<Quote> quotes{numbered, billed, accountMap, titled, blank};

    const struct {
        QString term;
        QStringList kept;
    } cases[] = {
        {"q-00", {"numbered"}}, {"STONE", {"billed"}},   {"granite", {"accountMap"}},
        {"Island", {"titled"}}, {"nothing like it", {}},
    };
    for (const auto& c : cases) {
        QuotesFilter filter;
        filter.search = c.term;
        EXPECT_EQ(idsOf(applyQuoteClientFilters(quotes, filter)), c.kept) << c.term.toStdString();
    }
}

TEST(QuotesFilter, SortKeysPlaceMissingDatesAtTheirFixedStandIns) {
    Quote a = quote("a", 30, local(3, 9));
    a.validUntil = local(20, 0);
    Quote b = quote("b", 10, std::nullopt);  // created "1 January 2000", valid "1 January 2100"
    Quote c = quote("c", 20, local(5, 9));
    c.validUntil = local(25, 0);
    a.client = clientNamed(QStringLiteral("alpha"));
    c.client = clientNamed(QStringLiteral("Zed"));
    const QList<Quote> quotes{a, b, c};

    const struct {
        QuotesSortBy sortBy;
        bool ascending;
        QStringList order;
    } cases[] = {
        {QuotesSortBy::createdAt, false, {"c", "a", "b"}}, {QuotesSortBy::createdAt, true, {"b", "a", "c"}},
        {QuotesSortBy::validUntil, true, {"a", "c", "b"}}, {QuotesSortBy::validUntil, false, {"b", "c", "a"}},
        {QuotesSortBy::total, true, {"b", "c", "a"}},      {QuotesSortBy::client, true, {"b", "c", "a"}},
    };
    for (const auto& c : cases) {
        const QuotesFilter filter = sortedBy(c.sortBy, c.ascending);
        EXPECT_EQ(idsOf(applyQuoteClientFilters(quotes, filter)), c.order) << int(c.sortBy) << c.ascending;
    }
}

TEST(QuotesFilter, CopyWithClearsKeepsOrReplacesAndSortNeverCountsAsAFilter) {
    QuotesFilter filter = sortedBy(QuotesSortBy::total, true);
    EXPECT_FALSE(filter.hasFilters());
    QuotesFilter::Changes changes;
    changes.status = QStringLiteral("sent");
    changes.search = QString();
    filter = filter.copyWith(changes);
    EXPECT_TRUE(filter.hasFilters());
    changes = {};
    changes.minAmount = 5.0;
    changes.clearStatus = true;
    filter = filter.copyWith(changes);
    EXPECT_EQ(filter.status, std::nullopt);
    EXPECT_EQ(filter.minAmount, 5.0);
    EXPECT_EQ(filter.sortBy, QuotesSortBy::total);
    changes = {};
    changes.clearMinAmount = true;
    filter = filter.copyWith(changes);
    EXPECT_FALSE(filter.hasFilters());  // an empty search does not count
}

}  // namespace
}  // namespace hm
