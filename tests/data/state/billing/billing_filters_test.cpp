#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <cmath>
#include <limits>

#include "core/state/provider_container.h"
#include "data/state/billing/commissions_filter_notifier.h"
#include "data/state/billing/invoices_filter_notifier.h"
#include "data/state/billing/payments_filter_notifier.h"
#include "data/state/crm/record_ids.h"
#include "support/time_zone_guard.h"

namespace hm {
namespace {

using test::idsOf;

DateTime localAt(int month, int day, int hour = 12, int minute = 0, int second = 0, int micros = 0) {
    return *DateTime::local(2026, month, day, hour, minute, second) + std::chrono::microseconds(micros);
}

Invoice filterInvoice(const QString& id, double total, const DateTime& issued = localAt(3, 15)) {
    Invoice invoice;
    invoice.id = id;
    invoice.invoiceNumber = QStringLiteral("INV-") + id;
    invoice.total = total;
    invoice.issueDate = issued;
    invoice.createdAt = issued;
    invoice.dueDate = issued;
    return invoice;
}

TEST(InvoicesFilterTest, KeepsOnlyWhatEveryGivenBoundAllows) {
    test::TimeZoneGuard zone("America/Sao_Paulo");
    Invoice named = filterInvoice(QStringLiteral("1"), 100);
    named.clientName = QStringLiteral("Ana Souza");
    named.salespersonName = QStringLiteral("Marina");
    Invoice spaced = filterInvoice(QStringLiteral("2"), 200);
    spaced.notes = QStringLiteral("gate  code");
    spaced.salespersonName = QString();
    const Invoice lastSecond = filterInvoice(QStringLiteral("3"), 300, localAt(3, 31, 23, 59, 59));
    const Invoice halfPast = filterInvoice(QStringLiteral("4"), 400, localAt(3, 31, 23, 59, 59, 500000));
    Invoice nan = filterInvoice(QStringLiteral("5"), std::numeric_limits<double>::quiet_NaN());
    const QList<Invoice> all{named, spaced, lastSecond, halfPast, nan};

    struct Case {
        const char* name;
        InvoicesFilter::Changes changes;
        QStringList kept;
    };
    InvoicesFilter::Changes search;
    search.search = QStringLiteral("ANA");
    InvoicesFilter::Changes spaces;
    spaces.search = QStringLiteral("  ");
    InvoicesFilter::Changes to;
    to.dateTo = localAt(3, 31, 8);
    InvoicesFilter::Changes from;
    from.dateFrom = localAt(3, 31);
    InvoicesFilter::Changes crossed;
    crossed.minAmount = 300;
    crossed.maxAmount = 200;
    InvoicesFilter::Changes range;
    range.minAmount = 200;
    range.maxAmount = 300;
    InvoicesFilter::Changes salesperson;
    salesperson.salesperson = QStringLiteral("marina");
    InvoicesFilter::Changes emptySalesperson;
    emptySalesperson.salesperson = QString();
    const std::vector<Case> cases{
        {"search is case-blind over the client name", search, {"1"}},
        {"a search of spaces is a search", spaces, {"2"}},
        {"the to date keeps its last whole second only", to, {"1", "2", "3", "5"}},
        {"the from date is a point in time", from, {"3", "4"}},
        {"crossed amount bounds keep nothing", crossed, {}},
        {"amount bounds are inclusive and a non-number fails them", range, {"2", "3"}},
        {"salesperson must match exactly", salesperson, {}},
        {"an empty salesperson matches only an empty name", emptySalesperson, {"2"}},
    };
    for (const Case& c : cases) {
        InvoicesFilter::Changes changes = c.changes;
        changes.sortBy = InvoicesSortBy::amount;
        changes.sortAscending = true;
        const QList<Invoice> kept = InvoicesFilter().copyWith(changes).apply(all);
        QStringList ids = idsOf(kept);
        ids.sort();
        EXPECT_EQ(ids, c.kept) << c.name;
    }
}

TEST(InvoicesFilterTest, SortsByTheChosenKeyAndKeepsTheDirectionUntilToldOtherwise) {
    state::ProviderContainer container;
    auto filter = container.notifier(invoicesFilterProvider);
    Invoice zeta = filterInvoice(QStringLiteral("z"), 50, localAt(1, 1));
    zeta.clientName = QStringLiteral("Zeta");
    Invoice alpha = filterInvoice(QStringLiteral("a"), 500, localAt(2, 1));
    alpha.clientName = QStringLiteral("alpha");
    Invoice none = filterInvoice(QStringLiteral("n"), 5, localAt(3, 1));
    const QList<Invoice> all{zeta, alpha, none};

    EXPECT_EQ(idsOf(filter->state().apply(all)), (QStringList{"n", "a", "z"})) << "newest first by default";
    filter->setSortBy(InvoicesSortBy::amount);
    EXPECT_EQ(idsOf(filter->state().apply(all)), (QStringList{"a", "z", "n"})) << "still descending";
    filter->setSortAscending(true);
    EXPECT_EQ(idsOf(filter->state().apply(all)), (QStringList{"n", "z", "a"}));
    filter->setSortBy(InvoicesSortBy::client);
    // By character codes: no name first, then capitals before small letters.
    EXPECT_EQ(idsOf(filter->state().apply(all)), (QStringList{"n", "z", "a"}));

    filter->setSearch(QStringLiteral("x"));
    filter->setDateRange(std::nullopt, localAt(3, 1));
    EXPECT_FALSE(filter->state().dateFrom);
    EXPECT_TRUE(filter->state().dateTo);
    EXPECT_TRUE(filter->state().hasFilters());
    filter->setSearch(QString());
    EXPECT_FALSE(filter->state().search) << "empty text clears the search";
    filter->clearAll();
    EXPECT_EQ(filter->state(), InvoicesFilter());
    EXPECT_EQ(filter->state().sortBy, InvoicesSortBy::createdAt);
    EXPECT_FALSE(filter->state().sortAscending);
}

TEST(PaymentsFilterTest, SearchReadsTheAmountWithTwoDecimals) {
    const auto payment = [](const QString& id, double amount) {
        Payment p;
        p.id = id;
        p.amount = amount;
        p.paymentMethod = QStringLiteral("check");
        return p;
    };
    const QList<Payment> all{payment("a", 50), payment("b", 150), payment("c", 5)};
    for (const auto& [term, expected] : std::vector<std::pair<QString, QStringList>>{
             {QStringLiteral("50.00"), {"a", "b"}},
             {QStringLiteral("50,00"), {}},
             {QStringLiteral("CHE"), {"a", "b", "c"}},
         }) {
        PaymentsFilter::Changes changes;
        changes.search = term;
        QStringList ids;
        for (const Payment& p : PaymentsFilter().copyWith(changes).apply(all)) ids << p.id;
        ids.sort();
        EXPECT_EQ(ids, expected) << term.toStdString();
    }
}

TEST(CommissionsFilterTest, DateBoundsDropPayablesWithoutACreationTime) {
    state::ProviderContainer container;
    auto filter = container.notifier(commissionsFilterProvider);
    CommissionPayable dated;
    dated.id = QStringLiteral("dated");
    dated.createdAt = localAt(3, 10);
    CommissionPayable undated;
    undated.id = QStringLiteral("undated");
    const QList<CommissionPayable> all{dated, undated};

    filter->setSearch(QString());
    EXPECT_EQ(filter->state().apply(all).size(), 2) << "an empty search is kept but filters nothing";
    filter->setDateRange(localAt(1, 1), std::nullopt);
    const QList<CommissionPayable> kept = filter->state().apply(all);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().id, QStringLiteral("dated"));
}

}  // namespace
}  // namespace hm
