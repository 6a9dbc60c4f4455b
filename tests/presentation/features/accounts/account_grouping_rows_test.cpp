#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "data/json/json.h"
#include "presentation/features/account_grouping/account_grouping_rows.h"

namespace hm {
namespace {

AccountGroupingResult parse(const QJsonObject& object) {
    return AccountGroupingResult::fromJson(Json::parse(QJsonDocument(object).toJson().toStdString()));
}

AccountGroupingResult sample() {
    const QJsonArray clients{QJsonObject{{"id", 1}, {"name", "Ana Lima"}, {"email", "ana@lima.build"}},
                             QJsonObject{{"id", 2}, {"name", "Bo Rae"}}};
    return parse(QJsonObject{
        {"suggestions",
         QJsonArray{QJsonObject{{"domain", "lima.build"},
                                {"suggested_name", "Lima Build"},
                                {"suggested_type", "builder"},
                                {"client_count", 2},
                                {"clients", clients}},
                    QJsonObject{{"domain", "oak.co"},
                                {"existing_account", QJsonObject{{"id", 9}, {"name", "Oak Partners"}}},
                                {"clients", QJsonArray{QJsonObject{{"id", 3}, {"name", "Cy"}}}}},
                    QJsonObject{{"domain", "empty.io"}}}},
        {"meta", QJsonObject{{"groupable_clients", 3}, {"unassigned_clients", 10}}}});
}

TEST(AccountGroupingRows, StartFromTheSuggestionsWithEveryClientSelected) {
    const QList<AccountGroupingRow> rows = groupingRows(sample());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, "Lima Build");
    EXPECT_EQ(rows[0].type, "builder");
    EXPECT_EQ(rows[0].selected, (QStringList{"1", "2"}));
    EXPECT_TRUE(rows[1].hasExistingAccount());
    EXPECT_EQ(rows[1].name, "");
    EXPECT_EQ(rows[1].type, "contractor");
    EXPECT_TRUE(rows[2].selected.isEmpty());
}

TEST(AccountGroupingRows, SearchLooksAtNamesDomainExistingAccountAndClients) {
    QList<AccountGroupingRow> rows = groupingRows(sample());
    rows[2].name = "Typed Name";
    const struct {
        QString query;
        QList<bool> shown;
    } cases[] = {
        {"", {true, true, true}},           {"   ", {true, true, true}},
        {"LIMA", {true, false, false}},     {"@lima.bu", {true, false, false}},
        {"bo rae", {true, false, false}},   {"oak partners", {false, true, false}},
        {"empty.io", {false, false, true}}, {"typed", {false, false, true}},
        {"nobody", {false, false, false}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].matches(c.query), c.shown[i]) << c.query.toStdString() << i;
}

TEST(AccountGroupingRows, SelectionTogglesAndDecidesWhatCanBeApproved) {
    QList<AccountGroupingRow> rows = groupingRows(sample());
    AccountGroupingRow& lima = rows[0];
    lima.toggleAll();
    EXPECT_TRUE(lima.selected.isEmpty());
    EXPECT_FALSE(lima.canApprove(false));
    lima.setClient("2", true);
    lima.toggleAll();  // not all selected: selects all
    EXPECT_EQ(lima.selected, (QStringList{"1", "2"}));
    EXPECT_TRUE(lima.canApprove(false));
    EXPECT_FALSE(lima.canApprove(true));  // no existing account to link to
    lima.name = "   ";
    EXPECT_FALSE(lima.canApprove(false));

    AccountGroupingRow& oak = rows[1];
    EXPECT_FALSE(oak.canApprove(false));  // no name typed yet
    EXPECT_TRUE(oak.canApprove(true));
    oak.setClient("3", false);
    EXPECT_FALSE(oak.canApprove(true));
}

}  // namespace
}  // namespace hm
