#include "presentation/features/project_phases/phase_plan.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

namespace hm {
namespace {

JobAreaSummary planArea(std::optional<QString> id, const char* name, double sqft) {
    JobAreaSummary area;
    area.id = std::move(id);
    area.name = QString::fromUtf8(name);
    area.totalAreaSqft = sqft;
    return area;
}

ProjectPhase planPhase(const char* id, const char* name, QStringList areaIds, QStringList shapeIds = {},
                       std::optional<double> totalSqft = {}) {
    ProjectPhase phase;
    phase.id = QString::fromLatin1(id);
    phase.name = QString::fromUtf8(name);
    phase.areaIds = std::move(areaIds);
    phase.shapeIds = std::move(shapeIds);
    phase.totalSqft = totalSqft;
    return phase;
}

Project planProject(std::vector<ProjectPhase> phases, std::vector<JobAreaSummary> areas,
                    bool withAreas = true) {
    Project project;
    project.id = QStringLiteral("23");
    project.phases = std::move(phases);
    if (withAreas) {
        auto summary = std::make_shared<JobAreasSummary>();
        summary->areas = std::move(areas);
        project.jobAreas = summary;
    }
    return project;
}

TEST(PhasePlanTest, SubtitleAndSquareFeet) {
    const std::vector<JobAreaSummary> areas = {planArea(QStringLiteral("a1"), "Kitchen", 10.2),
                                               planArea(QStringLiteral("a2"), "Island", 5),
                                               planArea(QStringLiteral("a3"), "Bath", 0)};
    struct Case {
        const char* name;
        ProjectPhase phase;
        const char* subtitle;
    };
    const Case cases[] = {
        {"pieces with their own figure", planPhase("p", "P", {}, {"s1", "s2", "s3"}, 120.5),
         "3 pieces · 120.5 sqft"},
        {"pieces without a figure fall back to the areas", planPhase("p", "P", {"a1"}, {"s1", "s2"}, 0),
         "2 pieces · 10.2 sqft"},
        {"no area of positive size: no square feet", planPhase("p", "P", {"a3"}, {"s1", "s2"}), "2 pieces"},
        {"areas add up; an unknown one counts but adds nothing", planPhase("p", "P", {"a1", "a2", "zz"}),
         "3 area(s) · 15.2 sqft"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(phaseSubtitle(c.phase, areas), QString::fromUtf8(c.subtitle)) << c.name;
}

TEST(PhasePlanTest, FirstDraftOfTheSplit) {
    const std::vector<JobAreaSummary> areas = {
        planArea(QStringLiteral("a1"), "Kitchen", 10), planArea(std::nullopt, "No id", 4),
        planArea(QStringLiteral(""), "Empty id", 4), planArea(QStringLiteral("a2"), "Island", 5),
        planArea(QStringLiteral("a3"), "Bath", 6)};
    struct Case {
        const char* name;
        Project project;
        bool adding;
        const char* draftName;
        QStringList draftAreas;
    };
    const Case cases[] = {
        {"a job without phases starts with its first area", planProject({}, areas), false, "Kitchen", {"a1"}},
        {"a job whose areas are all taken starts empty",
         planProject({planPhase("p1", "Phase 1", {"a1", "a2", "a3"})}, areas),
         true,
         "",
         {}},
        {"a job with phases adds an empty draft",
         planProject({planPhase("p1", "Phase 1", {"a1"})}, areas),
         true,
         "",
         {}},
        {"a job without areas", planProject({}, {}, false), false, "", {}},
    };
    for (const Case& c : cases) {
        const SplitPhasesPlan plan = SplitPhasesPlan::start(c.project);
        EXPECT_EQ(plan.adding, c.adding) << c.name;
        ASSERT_EQ(plan.drafts.size(), 1) << c.name;
        EXPECT_EQ(plan.drafts[0].name, QString::fromUtf8(c.draftName)) << c.name;
        EXPECT_EQ(plan.drafts[0].areaIds, c.draftAreas) << c.name;
    }
    const SplitPhasesPlan plan = SplitPhasesPlan::start(planProject({}, areas));
    QStringList ids;
    for (const JobAreaSummary& area : plan.areas) ids << *area.id;
    EXPECT_EQ(ids, (QStringList{"a1", "a2", "a3"})) << "areas without an id never appear";
}

TEST(PhasePlanTest, DraftRules) {
    const std::vector<JobAreaSummary> areas = {planArea(QStringLiteral("a1"), "Kitchen", 10),
                                               planArea(QStringLiteral("a2"), "Island", 5),
                                               planArea(QStringLiteral("a3"), "Bath", 6)};
    SplitPhasesPlan plan = SplitPhasesPlan::start(
        planProject({planPhase("p1", "Phase 1", {"a3"}), planPhase("p2", "Phase 2", {"a3"})}, areas));
    EXPECT_EQ(plan.ownerByAreaId.value(QStringLiteral("a3")), QStringLiteral("Phase 2"))
        << "the later phase wins";
    plan.drafts = {{QStringLiteral("North"), {"a1"}}, {QStringLiteral("  "), {}}};
    EXPECT_EQ(plan.takenBy(1), (QSet<QString>{"a1"}));
    EXPECT_TRUE(plan.takenBy(0).isEmpty());
    EXPECT_FALSE(plan.canSubmit()) << "a name of blanks";
    plan.drafts[1].name = QStringLiteral("South");
    EXPECT_TRUE(plan.canSubmit()) << "a draft needs no area";
    EXPECT_FALSE(plan.movesExistingArea());
    plan.drafts[1].areaIds << QStringLiteral("a3");
    EXPECT_TRUE(plan.movesExistingArea());
    EXPECT_EQ(phaseOwnersByArea({planPhase("p1", "One", {"a1"}), planPhase("p2", "Two", {"a2"})},
                                QStringLiteral("p1")),
              (QHash<QString, QString>{{"a2", "Two"}}))
        << "the edited phase owns nothing against itself";
}

}  // namespace
}  // namespace hm
