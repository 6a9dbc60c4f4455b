#include "presentation/features/quotes/catalog_line_picker.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/datasources/catalog_datasource.h"
#include "data/state/crm/crm_state_fixture.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;
using test::RecordedRequest;

QJsonObject catalogAnswer(const QString& name) {
    return QJsonObject{{"data", QJsonArray{QJsonObject{{"id", name}, {"name", name}, {"unit", "sqft"}}}}};
}

class CatalogLinePickerTest : public test::CrmStateTest {
protected:
    std::unique_ptr<CatalogLinePicker> openPicker() {
        std::shared_ptr<CatalogDataSource> source = container->read(catalogDataSourceProvider());
        CatalogItemsLoader load = [source](QString query) { return source->items(std::move(query)); };
        auto picker = std::make_unique<CatalogLinePicker>(
            load, QStringLiteral("USD"), [this](const CatalogItem& item) { picked.push_back(item.name()); },
            [this] { ++addTrades; });
        picker->resize(500, 600);
        picker->show();
        return picker;
    }
    std::vector<QString> picked;
    int addTrades = 0;
};

TEST_F(CatalogLinePickerTest, TypingSearchesOnceAfterThePauseAndOldAnswersAreDropped) {
    backend->on("GET", "/api/v1/catalog/items", [](const RecordedRequest& request) {
        const QString q = request.queryValue(QStringLiteral("q"));
        // The first search ("tile") answers after the second one ("grout") has been asked for.
        Answer answer = Answer::json(catalogAnswer(q.isNull() ? QStringLiteral("All") : q));
        return q == u"tile" ? answer.withDelay(600) : answer;
    });
    auto picker = openPicker();
    ASSERT_TRUE(test::waitUntil([&] { return picker->shown() == u"list"; }));
    ASSERT_EQ(requestCount("GET", "/api/v1/catalog/items"), 1);
    EXPECT_FALSE(lastTo("GET", "/api/v1/catalog/items").hasQuery(QStringLiteral("q")));
    for (const char* text : {"t", "ti", "til", " tile "}) {
        picker->searchField()->setText(QString::fromLatin1(text));
        QTest::qWait(60);
    }
    EXPECT_EQ(requestCount("GET", "/api/v1/catalog/items"), 1);
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/catalog/items") == 2; }));
    EXPECT_EQ(lastTo("GET", "/api/v1/catalog/items").queryValue(QStringLiteral("q")), QStringLiteral("tile"));
    picker->searchField()->setText(QStringLiteral("grout"));
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/catalog/items") == 3; }));
    ASSERT_TRUE(
        test::waitUntil([&] { return picker->items() && picker->items()->front().name() == u"grout"; }));
    QTest::qWait(700);  // the slow "tile" answer arrives now
    EXPECT_EQ(picker->items()->front().name(), QStringLiteral("grout"));
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::click(test::findByName(picker.get(), QStringLiteral("catalogItemRow"))); }));
    EXPECT_EQ(picked, std::vector<QString>{QStringLiteral("grout")});
}

TEST_F(CatalogLinePickerTest, AnEmptyCatalogOffersTradesAndAFailureOffersRetry) {
    backend->on("GET", "/api/v1/catalog/items",
                QList<Answer>{Answer::error(500, QStringLiteral("Down")),
                              Answer::json(QJsonObject{{"data", QJsonArray{}}}),
                              Answer::json(QJsonObject{{"data", QJsonArray{}}})});
    auto picker = openPicker();
    ASSERT_TRUE(test::waitUntil([&] { return picker->shown() == u"error"; }));
    // Buttons put into a shown page appear on the next turn of the event loop.
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::click(test::findByName(picker.get(), QStringLiteral("catalogRetry"))); }));
    ASSERT_TRUE(test::waitUntil([&] { return picker->shown() == u"empty"; }));
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::click(test::findByName(picker.get(), QStringLiteral("catalogAddTrades"))); }));
    EXPECT_EQ(addTrades, 1);
    picker->searchField()->setText(QStringLiteral("zzz"));
    ASSERT_TRUE(test::waitUntil([&] { return picker->shown() == u"noResults"; }));
}

}  // namespace
}  // namespace hm
