#include "data/state/crm/crm_state_fixture.h"

#include "data/state/settings/card_preferences_state.h"

namespace hm {
namespace {

using test::Answer;

class CardPreferencesStateTest : public test::CrmStateTest {};

TEST_F(CardPreferencesStateTest, SignedOutLayoutsAreEmptyAndStylesComeFromTheCompany) {
    backend->on("GET", "/api/v1/companies/co1/settings/kanban-card-styles",
                Answer::json(QJsonObject{
                    {"data", QJsonObject{{"card_field_styles",
                                          QJsonObject{{"code", QJsonObject{{"bgHex", "#1E5DA3"}}},
                                                      {"value", QJsonObject{{"sizeScale", "large"}}}}}}}}));
    const auto styles = settled(kanbanCardStylesProvider);
    ASSERT_TRUE(styles.hasValue());
    ASSERT_TRUE(styles.value().contains("code"));
    EXPECT_EQ(styles.value().at("code").bgColor(), 0xFF1E5DA3u);
    EXPECT_EQ(styles.value().at("value").sizeScale, "large");

    const auto fields = settled(kanbanCardFieldsProvider);
    const auto columns = settled(projectTableColumnsProvider);
    ASSERT_TRUE(fields.hasValue() && columns.hasValue());
    EXPECT_TRUE(fields.value().isEmpty());
    EXPECT_TRUE(columns.value().isEmpty());
    EXPECT_EQ(requestCount("GET", "/api/v1/me/preferences/kanban-card"), 0) << "nobody to ask for";
    EXPECT_EQ(requestCount("GET", "/api/v1/me/preferences/project-table"), 0);

    switchCompany({});
    const auto none = settled(kanbanCardStylesProvider);
    ASSERT_TRUE(none.hasValue());
    EXPECT_TRUE(none.value().empty()) << "no company, no styles";
}

}  // namespace
}  // namespace hm
