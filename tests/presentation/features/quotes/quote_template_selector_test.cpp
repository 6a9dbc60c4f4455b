#include "presentation/features/quotes/quote_template_selector.h"

#include <QPushButton>

#include "data/datasources/quote_templates_datasource.h"
#include "data/state/crm/crm_state_fixture.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject savedTemplatesAnswer(const QStringList& names) {
    QJsonArray data;
    for (const QString& name : names) {
        data.append(QJsonObject{{"id", "id-" + name},
                                {"name", name},
                                {"items", QJsonArray{QJsonObject{{"name", "Line of " + name}, {"qty", 2}}}}});
    }
    return QJsonObject{{"data", data}};
}

class QuoteTemplateSelectorTest : public test::CrmStateTest {
protected:
    std::unique_ptr<QuoteTemplateSelector> openSelector(std::vector<QuoteTemplateItem> toSave) {
        QuoteTemplateSelectorServices services;
        services.source = container->read(quoteTemplatesDataSourceProvider());
        services.askName = [this](QWidget*) -> QCoro::Task<std::optional<QString>> { co_return nameToGive; };
        services.confirmDelete = [](QWidget*, QString) -> QCoro::Task<bool> { co_return true; };
        auto selector = std::make_unique<QuoteTemplateSelector>(
            std::move(toSave), services, [this](const QuoteTemplate& chosen) { picked.push_back(chosen.id); },
            [] {});
        selector->resize(600, 900);
        selector->show();
        return selector;
    }
    static std::vector<QuoteTemplateItem> oneLine() {
        QuoteTemplateItem item;
        item.name = QStringLiteral("Tile");
        return {item};
    }
    std::optional<QString> nameToGive = QStringLiteral("  Basement finish ");
    std::vector<QString> picked;
};

TEST_F(QuoteTemplateSelectorTest, WithoutCompanyTemplatesOnlyTheStartingPointsShow) {
    backend->on("GET", "/api/v1/quote-templates", Answer::json(QJsonObject{{"data", QJsonArray{}}}));
    auto selector = openSelector({});
    ASSERT_TRUE(test::waitUntil([&] { return requestCount("GET", "/api/v1/quote-templates") == 1; }));
    QTest::qWait(50);
    EXPECT_EQ(selector->saveButton(), nullptr);  // no described lines, nothing to save
    EXPECT_FALSE(test::findByText(selector.get(), QStringLiteral("Your templates")));
    EXPECT_FALSE(test::findByText(selector.get(), QStringLiteral("Starting points")));
    EXPECT_TRUE(test::findByText(selector.get(), QStringLiteral("HVAC system replacement")));
    ASSERT_TRUE(test::click(test::findByText(selector.get(), QStringLiteral("Deck"))));
    EXPECT_EQ(picked, std::vector<QString>{QStringLiteral("deck")});
}

TEST_F(QuoteTemplateSelectorTest, SavingPostsTheLinesAndReloadsTheCompanyTemplates) {
    backend->on("GET", "/api/v1/quote-templates",
                QList<Answer>{Answer::json(savedTemplatesAnswer({})),
                              Answer::json(savedTemplatesAnswer({QStringLiteral("Basement finish")}))});
    backend->on("POST", "/api/v1/quote-templates",
                Answer::json(QJsonObject{{"data", QJsonObject{}}}).withDelay(150));
    auto selector = openSelector(oneLine());
    ASSERT_TRUE(selector->saveButton());
    test::taskFailure(selector->save());
    ASSERT_EQ(requestCount("POST", "/api/v1/quote-templates"), 1);
    EXPECT_FALSE(selector->isSaving());
    const QJsonObject body = lastTo("POST", "/api/v1/quote-templates").jsonObject();
    EXPECT_EQ(body.value("name").toString(), QStringLiteral("Basement finish"));
    EXPECT_EQ(body.value("items").toArray().at(0).toObject().value("name").toString(),
              QStringLiteral("Tile"));
    ASSERT_TRUE(test::waitUntil([&] { return selector->saved().size() == 1; }));
    EXPECT_TRUE(
        test::waitUntil([&] { return test::findByText(selector.get(), QStringLiteral("Your templates")); }));

    nameToGive = QStringLiteral("   ");  // a blank name sends nothing
    test::taskFailure(selector->save());
    EXPECT_EQ(requestCount("POST", "/api/v1/quote-templates"), 1);
}

TEST_F(QuoteTemplateSelectorTest, ARefusedDeleteKeepsTheTemplate) {
    backend->on("GET", "/api/v1/quote-templates",
                Answer::json(savedTemplatesAnswer({QStringLiteral("Deck A"), QStringLiteral("Deck B")})));
    backend->on("DELETE", "/api/v1/quote-templates/:id",
                QList<Answer>{Answer::error(403, QStringLiteral("Not yours.")),
                              Answer::json(QJsonObject{{"data", QJsonObject{}}})});
    auto selector = openSelector(oneLine());
    ASSERT_TRUE(test::waitUntil([&] { return selector->saved().size() == 2; }));
    const QuoteTemplate first = selector->saved().front();
    test::taskFailure(selector->remove(first));
    EXPECT_EQ(lastTo("DELETE", "/api/v1/quote-templates/:id").path,
              QStringLiteral("/api/v1/quote-templates/id-Deck A"));
    EXPECT_EQ(selector->saved().size(), 2u);
    test::taskFailure(selector->remove(first));
    ASSERT_EQ(selector->saved().size(), 1u);
    EXPECT_EQ(selector->saved().front().name, QStringLiteral("Deck B"));
}

}  // namespace
}  // namespace hm
