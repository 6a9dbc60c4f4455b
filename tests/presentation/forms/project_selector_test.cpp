#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "presentation/common/forms/input_box.h"
#include "presentation/common/forms/searchable_dropdown_field.h"
#include "presentation/common/forms/searchable_sheet.h"
#include "presentation/common/selectors/project_selector_field.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

Project job(const char* id, const char* code, const char* title, ProjectStatus status = ProjectStatus::active,
            ProjectStage stage = ProjectStage::lead) {
    Project p;
    p.id = QString::fromLatin1(id);
    if (*code) p.code = QString::fromLatin1(code);
    p.customTitle = QString::fromLatin1(title);
    p.status = status;
    p.stage = stage;
    return p;
}

TEST(ProjectSelectorField, CancelledAndLostJobsAreNeverOffered) {
    struct Case {
        ProjectStatus status;
        ProjectStage stage;
        bool offered;
    };
    for (const Case& c : {Case{ProjectStatus::active, ProjectStage::lead, true},
                          Case{ProjectStatus::completed, ProjectStage::lead, true},
                          Case{ProjectStatus::cancelled, ProjectStage::lead, false},
                          Case{ProjectStatus::active, ProjectStage::cancelled, false},
                          Case{ProjectStatus::active, ProjectStage::lost, false}}) {
        EXPECT_EQ(ProjectSelectorField::isOffered(job("p", "", "t", c.status, c.stage)), c.offered);
    }
}

TEST(ProjectSelectorField, SearchesTheClientsJobsAndLoadsTheLabelOfABareId) {
    QList<std::pair<std::optional<QString>, QString>> searches;
    std::function<void(ProjectSelectorSource::ProjectState)> pendingDetail;
    ProjectSelectorSource source;
    source.searchProjects = [&](const std::optional<QString>& clientId, const QString& query, auto publish) {
        searches << std::pair(clientId, query);
        publish(ProjectSelectorSource::ProjectsState::data(
            {job("p1", "J-7", "Kitchen"), job("p2", "", "Old bath", ProjectStatus::cancelled),
             job("p3", "", "Patio", ProjectStatus::active, ProjectStage::lost), job("p4", "", "Vanity")}));
    };
    source.loadProject = [&](const QString&, auto publish) { pendingDetail = publish; };
    QList<std::optional<QString>> chosen;
    ProjectSelectorOptions options;
    options.projectId = QStringLiteral("p1");
    options.clientId = QStringLiteral("c9");
    options.onChanged = [&](const std::optional<Project>& p) {
        chosen << (p ? std::optional<QString>(p->id) : std::nullopt);
    };
    QWidget window;
    window.resize(600, 800);
    auto* column = new QVBoxLayout(&window);
    auto* field = new ProjectSelectorField(options, source, &window);
    column->addWidget(field);
    window.show();
    EXPECT_EQ(field->picker()->inputBox()->placeholderText(), QStringLiteral("Select Job"));
    ASSERT_TRUE(pendingDetail);
    Project detail = job("p1", "J-7", "Kitchen");
    detail.billToAccountName = QStringLiteral("Harbor Group");
    pendingDetail(ProjectSelectorSource::ProjectState::data(detail));
    EXPECT_EQ(field->displayName(), std::optional<QString>(QStringLiteral("[J-7] Kitchen — Harbor Group")));

    field->picker()->openSheet();
    SearchableSheet* sheet = field->picker()->sheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches[0].first, std::optional<QString>(QStringLiteral("c9")));
    ASSERT_EQ(sheet->itemRows().size(), 2) << "the cancelled and the lost job are left out";
    auto* title = test::findByName<QLabel>(sheet->itemRows()[0], QStringLiteral("ProjectTileTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("J-7 — Kitchen"));
    ASSERT_TRUE(test::click(sheet->itemRows()[1]));
    EXPECT_EQ(chosen, (QList<std::optional<QString>>{QStringLiteral("p4")}));
    EXPECT_EQ(field->displayName(), std::optional<QString>(QStringLiteral("Vanity")));

    // A new id alone keeps the label held; a failed detail read leaves the placeholder.
    field->setSelection(QStringLiteral("p9"), std::nullopt);
    EXPECT_EQ(field->displayName(), std::optional<QString>(QStringLiteral("Vanity")));
    pendingDetail = nullptr;
    ProjectSelectorField bare({.projectId = QStringLiteral("p5"),
                               .projectName = {},
                               .onChanged = {},
                               .label = {},
                               .helperText = {},
                               .clientId = {}},
                              source);
    ASSERT_TRUE(pendingDetail);
    pendingDetail(ProjectSelectorSource::ProjectState::error(std::runtime_error("gone")));
    EXPECT_EQ(bare.displayName(), std::nullopt);
    EXPECT_EQ(bare.picker()->inputBox()->placeholderText(), QStringLiteral("Select Job"));
}

}  // namespace
}  // namespace hm
