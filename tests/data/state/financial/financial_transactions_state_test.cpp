#include "data/state/financial/financial_transactions_state.h"

#include <gtest/gtest.h>

#include "data/state/crm/crm_state_fixture.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject ledgerEntry(const QString& id) {
    return QJsonObject{{"id", id},     {"company_id", "co1"}, {"type", "payable"},
                       {"amount", 10}, {"description", id},   {"due_date", "2026-12-16"}};
}

class FinancialTransactionsStateTest : public test::CrmStateTest {};

TEST_F(FinancialTransactionsStateTest, TheQueryCarriesOnlyTheSetFiltersInItsOrder) {
    backend->on("GET", "/api/v1/financial/transactions", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    FinancialTransactionsKey week;
    week.dueFrom = "2026-12-14";
    week.dueTo = "2026-12-20";
    week.perPage = 100;
    FinancialTransactionsKey searched;
    searched.type = "receivable";
    searched.search = "";
    const struct {
        FinancialTransactionsKey key;
        QByteArray query;
    } cases[] = {
        {FinancialTransactionsKey{}, "page=1&per_page=50&sort_by=due_date&sort_dir=asc"},
        {week, "page=1&per_page=100&sort_by=due_date&sort_dir=asc&due_from=2026-12-14&due_to=2026-12-20"},
        {searched, "page=1&per_page=50&sort_by=due_date&sort_dir=asc&type=receivable"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(settled(financialTransactionsProvider(c.key)).hasError()) << c.query.constData();
        EXPECT_EQ(lastTo("GET", "/api/v1/financial/transactions").rawQuery, c.query);
    }
}

TEST_F(FinancialTransactionsStateTest, ItemsComeAsAListOrInsideAPage) {
    const struct {
        const char* what;
        QJsonObject body;
        QStringList ids;
    } cases[] = {
        {"list", QJsonObject{{"data", QJsonArray{ledgerEntry("a"), ledgerEntry("b")}}}, {"a", "b"}},
        {"page",
         QJsonObject{{"data", QJsonObject{{"data", QJsonArray{ledgerEntry("c")}}, {"total", 1}}}},
         {"c"}},
        {"page without items", QJsonObject{{"data", QJsonObject{{"data", QJsonValue::Null}}}}, {}},
        {"nothing", QJsonObject{{"data", "none"}}, {}},
    };
    int perPage = 10;
    for (const auto& c : cases) {
        backend->on("GET", "/api/v1/financial/transactions", Answer::json(c.body));
        FinancialTransactionsKey key;
        key.perPage = ++perPage;  // a fresh holder per case
        const auto value = settled(financialTransactionsProvider(key));
        ASSERT_TRUE(value.hasValue()) << c.what;
        QStringList ids;
        for (const FinancialTransaction& item : value.value()) ids << item.id;
        EXPECT_EQ(ids, c.ids) << c.what;
    }
}

}  // namespace
}  // namespace hm
