#include "presentation/features/calendar/widgets/activity_area_phase_picker.h"

#include <gtest/gtest.h>

#include "data/models/project/project_phase.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

ProjectPhase pickerPhase(const char* id, QStringList areas) {
    ProjectPhase phase;
    phase.id = QString::fromLatin1(id);
    phase.name = phase.id;
    phase.areaIds = std::move(areas);
    return phase;
}

TEST(ActivityAreaPhasePickerTest, PhasesAddAndRemoveTheirOwnAreasOfTheJob) {
    const QStringList job{"k", "i", "v"};
    const ProjectPhase a = pickerPhase("A", {"k", "gone"});
    const ProjectPhase b = pickerPhase("B", {"i", "k"});
    AreaPhaseChoice choice = chooseActivityPhase({}, a, job, true);
    EXPECT_EQ(choice, (AreaPhaseChoice{{"k"}, "A"}));
    choice = chooseActivityPhase(choice, b, job, true);
    EXPECT_EQ(choice, (AreaPhaseChoice{{"k", "i"}, "B"}));
    // Deselecting removes the phase's areas, also ones picked one by one before.
    EXPECT_EQ(chooseActivityPhase(AreaPhaseChoice{{"v", "i", "k"}, "B"}, b, job, false),
              (AreaPhaseChoice{{"v"}, {}}));
    // A job without areas: the list comes back unchanged with the phase.
    EXPECT_EQ(chooseActivityPhase(AreaPhaseChoice{{}, {}}, a, {}, true), (AreaPhaseChoice{{}, "A"}));
}

TEST(ActivityAreaPhasePickerTest, AreasKeepThePhaseAsItWas) {
    EXPECT_EQ(chooseActivityArea(AreaPhaseChoice{{"k"}, "A"}, "v", true), (AreaPhaseChoice{{"k", "v"}, "A"}));
    EXPECT_EQ(chooseActivityArea(AreaPhaseChoice{{"k", "v"}, "A"}, "k", false),
              (AreaPhaseChoice{{"v"}, "A"}));
}

}  // namespace
}  // namespace hm
