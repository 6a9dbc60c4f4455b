#include "presentation/features/project_form/project_types_field.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/state/crm/crm_state_fixture.h"
#include "data/state/crm/project_types_state.h"
#include "support/task_failure.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

using test::Answer;

QJsonObject typeRecord(const QString& id, bool system = false) {
    return test::record(id, {{"name", id}, {"is_system", system}, {"color", "blue"}});
}

// The field over the company's types, with the host's callbacks and the dialogs recorded.
class ProjectTypesFieldTest : public test::CrmStateTest {
protected:
    void SetUp() override {
        test::CrmStateTest::SetUp();
        if (IsSkipped()) return;
        backend->on("GET", "/api/v1/project-types",
                    Answer::json(QJsonObject{{"data", QJsonArray{typeRecord("Deck"), typeRecord("Pool"),
                                                                 typeRecord("kitchen_remodel", true)}}}));
        settled(projectTypesProvider);
    }

    std::unique_ptr<ProjectTypesField> open(std::optional<QString> initialName = std::nullopt) {
        ProjectTypesFieldOptions options;
        options.initialCustomTypeName = initialName;
        options.onSelectionChanged = [this](const std::vector<ProjectType>& types) {
            selection.clear();
            for (const ProjectType& type : types) selection << type.id;
        };
        options.onCustomTypeNameChanged = [this](const std::optional<QString>& name) {
            names.push_back(name);
        };
        options.customize = [this](QWidget*, ProjectTypeLook initial,
                                   bool) -> QCoro::Task<std::optional<ProjectTypeLook>> {
            asked.push_back(initial);
            co_return answer;
        };
        options.confirmDelete = [](QWidget*, ProjectType) -> QCoro::Task<bool> { co_return true; };
        return std::make_unique<ProjectTypesField>(*container, options);
    }

    static ProjectType type(const QString& id) {
        ProjectType t;
        t.id = id;
        t.name = id;
        t.isSystem = id == u"kitchen_remodel";
        return t;
    }

    QStringList selection;
    std::vector<std::optional<QString>> names;
    std::vector<ProjectTypeLook> asked;
    std::optional<ProjectTypeLook> answer;
};

TEST_F(ProjectTypesFieldTest, PickingKeepsTheOrderOfTheTaps) {
    auto field = open();
    field->toggleType(type("Pool"));
    field->toggleType(type("Deck"));
    field->toggleType(type("kitchen_remodel"));
    EXPECT_EQ(selection, (QStringList{"Pool", "Deck", "kitchen_remodel"}));
    field->toggleType(type("Pool"));
    EXPECT_EQ(selection, (QStringList{"Deck", "kitchen_remodel"}));
    EXPECT_EQ(field->summary()->text(),
              u"Deck + Kitchen Remodel");  // system types show their translated name
}

TEST_F(ProjectTypesFieldTest, AOneTimeNameIsReportedTrimmedAndWithdrawnWithTheTick) {
    auto field = open();
    field->show();
    field->toggleType(type("Deck"));
    field->setUseOneTime(true);
    EXPECT_EQ(names.back(), std::nullopt);  // an empty box reports nothing to use
    test::typeText(field->nameBox(), QStringLiteral(" Gazebo "));
    EXPECT_EQ(names.back(), u"Gazebo");
    EXPECT_EQ(field->summary()->text(), u"Deck + Gazebo");
    EXPECT_FALSE(field->addButton()->isVisible());
    field->setUseOneTime(false);
    EXPECT_EQ(names.back(), std::nullopt);
    EXPECT_EQ(field->nameBox()->text(), u" Gazebo ");
    auto reopened = open(QStringLiteral("Patio"));
    EXPECT_TRUE(reopened->useOneTime());
}

TEST_F(ProjectTypesFieldTest, ANewTypeIsCreatedFromTheTypedNameAndPicked) {
    backend->on("POST", "/api/v1/project-types", Answer::json(QJsonObject{{"data", typeRecord("Gazebo")}}));
    auto field = open();
    test::taskFailure(field->addCustomType());
    EXPECT_TRUE(asked.empty());  // a blank box opens no dialog
    field->nameBox()->setText(QStringLiteral("  Gazebo "));
    test::taskFailure(field->addCustomType());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().name, u"Gazebo");
    EXPECT_EQ(requestCount("POST", "/api/v1/project-types"), 0);  // the dialog was cancelled
    answer = ProjectTypeLook{QStringLiteral("Gazebo"), std::nullopt, QStringLiteral("teal")};
    test::taskFailure(field->addCustomType());
    ASSERT_EQ(requestCount("POST", "/api/v1/project-types"), 1);
    const Json body = Json::parse(lastTo("POST", "/api/v1/project-types").body.toStdString());
    EXPECT_EQ(body["name"], "Gazebo");
    EXPECT_EQ(body["color"], "teal");
    EXPECT_FALSE(body.contains("icon"));
    EXPECT_EQ(selection, QStringList{"Gazebo"});
    EXPECT_TRUE(field->nameBox()->text().isEmpty());
}

TEST_F(ProjectTypesFieldTest, AFailedCreateKeepsTheNameAndTheSelection) {
    backend->on("POST", "/api/v1/project-types", Answer::json(QJsonObject{{"message", "Taken"}}, 422));
    auto field = open();
    field->nameBox()->setText(QStringLiteral("Deck"));
    answer = ProjectTypeLook{QStringLiteral("Deck"), std::nullopt, QStringLiteral("purple")};
    test::taskFailure(field->addCustomType());
    EXPECT_EQ(field->nameBox()->text(), u"Deck");
    EXPECT_TRUE(field->selectedTypes().empty());
    EXPECT_TRUE(field->nameBox()->isEnabled());
}

TEST_F(ProjectTypesFieldTest, ADeletedTypeLeavesTheSelection) {
    backend->on("DELETE", "/api/v1/project-types/Deck", Answer::json(QJsonObject{}));
    auto field = open();
    field->toggleType(type("Deck"));
    field->toggleType(type("Pool"));
    test::taskFailure(field->deleteType(type("Deck")));
    EXPECT_EQ(selection, QStringList{"Pool"});
}

}  // namespace
}  // namespace hm
