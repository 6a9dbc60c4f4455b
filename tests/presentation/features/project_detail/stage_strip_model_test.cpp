#include <gtest/gtest.h>

#include "presentation/features/project_detail/stage_strip_model.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

KanbanStage stripStage(const QString& id, int order, bool active = true, bool cancelled = false,
                       std::optional<QStringList> allowed = std::nullopt) {
    KanbanStage stage;
    stage.id = id;
    stage.slug = QStringLiteral("s") + id;
    stage.name = stage.slug;
    stage.sortOrder = order;
    stage.isActive = active;
    stage.isCancelled = cancelled;
    stage.allowedTransitions = allowed;
    return stage;
}

Project stripJob(std::optional<QString> stageId, ProjectStage legacy = ProjectStage::lead) {
    Project project;
    project.id = QStringLiteral("p1");
    project.kanbanStageId = stageId;
    project.stage = legacy;
    return project;
}

QStringList targetIds(const StageStripModel& model) {
    QStringList ids;
    for (const KanbanStage& stage : model.allowedTargets) ids << stage.id;
    return ids;
}

TEST(StageStripModel, PercentageFollowsTheCurrentPositionAmongActiveStages) {
    QList<KanbanStage> six;
    for (int i = 1; i <= 6; ++i) six << stripStage(QString::number(i), 7 - i);  // listed in reverse order
    const struct {
        std::optional<QString> current;
        int index;
        int percent;
    } cases[] = {{QStringLiteral("6"), 0, 0},
                 {QStringLiteral("4"), 2, 40},
                 {QStringLiteral("1"), 5, 100},
                 {std::nullopt, -1, 0}};
    for (const auto& c : cases) {
        const StageStripModel model = stageStripModel(six, stripJob(c.current, ProjectStage::design));
        EXPECT_EQ(model.currentIndex, c.index) << c.current.value_or("none").toStdString();
        EXPECT_EQ(model.percent, c.percent) << c.current.value_or("none").toStdString();
    }
    const StageStripModel single = stageStripModel({stripStage("1", 1)}, stripJob(QStringLiteral("1")));
    EXPECT_EQ(single.percent, 0);
    const StageStripModel none = stageStripModel({}, stripJob(QStringLiteral("1")));
    EXPECT_EQ(none.percent, 0);
    EXPECT_FALSE(none.showsMoveMenu());
}

TEST(StageStripModel, TargetsOfTheJobPageStrip) {
    const QList<KanbanStage> base{stripStage("1", 1), stripStage("2", 2), stripStage("3", 3, false),
                                  stripStage("4", 4, true, true)};
    const struct {
        const char* name;
        std::optional<QStringList> allowed;
        QStringList targets;
    } cases[] = {
        {"absent: every active stage but the current", std::nullopt, {"2", "4"}},
        {"empty list: the same on the job page", QStringList{}, {"2", "4"}},
        {"inactive and unknown ids are dropped", QStringList{"3", "99", "2"}, {"2"}},
    };
    for (const auto& c : cases) {
        QList<KanbanStage> stages = base;
        stages[0].allowedTransitions = c.allowed;
        const StageStripModel model = stageStripModel(stages, stripJob(QStringLiteral("1")));
        EXPECT_EQ(targetIds(model), c.targets) << c.name;
        EXPECT_EQ(model.stripStages.size(), 2) << c.name;  // inactive and cancelled stages have no chip
    }
}

TEST(StageStripModel, CurrentStageFallsBackToTheLegacySlugAndMayBeOffTheStrip) {
    QList<KanbanStage> stages{stripStage("1", 1), stripStage("2", 2), stripStage("3", 3, false)};
    stages[1].slug = QStringLiteral("quoted");
    const StageStripModel bySlug =
        stageStripModel(stages, stripJob(QStringLiteral("missing"), ProjectStage::quoted));
    ASSERT_TRUE(bySlug.current.has_value());
    EXPECT_EQ(bySlug.current->id, QStringLiteral("2"));
    EXPECT_FALSE(stageStripModel(stages, stripJob(QStringLiteral("missing"), ProjectStage::lost)).current);

    // An inactive current stage: no chip marked, 0 %, but its moves are offered.
    const StageStripModel inactive = stageStripModel(stages, stripJob(QStringLiteral("3")));
    EXPECT_EQ(inactive.currentIndex, -1);
    EXPECT_EQ(inactive.percent, 0);
    EXPECT_TRUE(inactive.showsMoveMenu());
    stages[0].isFinal = true;
    EXPECT_FALSE(stageStripModel(stages, stripJob(QStringLiteral("1"))).showsMoveMenu());
}

TEST(StageStripModel, LegacyStripAndCentring) {
    EXPECT_EQ(legacyStageStrip(ProjectStage::quoted).percent, 33);
    EXPECT_EQ(legacyStageStrip(ProjectStage::completed).percent, 100);
    EXPECT_TRUE(legacyStageStrip(ProjectStage::completed).moves.empty());
    EXPECT_TRUE(legacyStageStrip(ProjectStage::cancelled).moves.empty());
    const LegacyStageStrip lost = legacyStageStrip(ProjectStage::lost);
    EXPECT_EQ(lost.percent, 0);
    EXPECT_EQ(lost.moves, std::vector<ProjectStage>{ProjectStage::lead});
    EXPECT_EQ(stageStripCentredOffset(0, 300, 500), 0);
    EXPECT_EQ(stageStripCentredOffset(5, 300, 500), 345);
    EXPECT_EQ(stageStripCentredOffset(9, 300, 500), 500);
}

}  // namespace
}  // namespace hm
