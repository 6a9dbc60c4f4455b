#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "data/json/json.h"

#include "presentation/common/forms/input_box.h"
#include "presentation/common/forms/time_picker_field.h"
#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/forms/work_hours_editor.h"
#include "support/qt_print.h"
#include "support/widget_helpers.h"

namespace hm {
namespace {

TEST(TimePickerField, ParsesShowsAndStoresTimes) {
    struct Case {
        std::optional<QString> value;
        bool use12Hour;
        const char* shown;
    };
    for (const Case& c :
         {Case{QStringLiteral("13:30"), false, "13:30"}, Case{QStringLiteral("13:30"), true, "1:30 PM"},
          Case{QStringLiteral("8:5"), false, "08:05"}, Case{QStringLiteral("x:30"), false, "00:30"},
          Case{QStringLiteral("08:00:00"), false, "08:00:00"}, Case{QStringLiteral("late"), true, "late"},
          Case{std::nullopt, false, "Not set"}}) {
        EXPECT_EQ(TimePickerField::displayFormat(c.value, c.use12Hour), QString::fromLatin1(c.shown))
            << c.value.value_or(QStringLiteral("-")).toStdString();
    }
    EXPECT_EQ(TimePickerField::storageFormat(QTime(7, 5)), QStringLiteral("07:05"));
    EXPECT_EQ(TimePickerField::storageFormat(QTime(18, 0)), QStringLiteral("18:00"));
}

TEST(TimePickerField, OpensAtTheValueOrEightAndOnlyLunchTimesClear) {
    QList<std::optional<QString>> changes;
    QTime openedAt;
    bool asked24 = false;
    TimePickerFieldOptions options;
    options.value = QStringLiteral("broken");
    options.onChanged = [&](const std::optional<QString>& value) { changes << value; };
    options.prompt = [&](QWidget*, QTime initial, bool use24) -> std::optional<QTime> {
        openedAt = initial;
        asked24 = use24;
        return QTime(7, 5);
    };
    TimePickerField field(options);
    field.show();
    ASSERT_TRUE(test::click(field.inputBox()));
    EXPECT_EQ(openedAt, QTime(8, 0));
    EXPECT_TRUE(asked24);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0], std::optional<QString>(QStringLiteral("07:05")));
    EXPECT_FALSE(field.inputBox()->clearButton()->isVisibleTo(&field)) << "start and end never clear";

    options.clearable = true;
    options.value = QStringLiteral("12:00");
    options.prompt = [](QWidget*, QTime, bool) -> std::optional<QTime> { return std::nullopt; };
    TimePickerField lunch(options);
    lunch.show();
    ASSERT_TRUE(test::click(lunch.inputBox()));
    EXPECT_EQ(changes.size(), 1) << "a dismissed dialog changes nothing";
    ASSERT_TRUE(test::click(lunch.inputBox()->clearButton()));
    EXPECT_EQ(changes.last(), std::nullopt);
}

TEST(WorkHoursEditor, SwitchingDaysAndPickingTimesHandsOverTheWholeSchedule) {
    WorkSchedule start = WorkSchedule::fromJson(Json::parse(
        R"({"monday":{"enabled":true,"start":"07:00","end":"16:00","lunch_start":"12:00","lunch_end":"13:00"}})"));
    QList<WorkSchedule> delivered;
    WorkHoursEditorOptions options;
    options.schedule = start;
    options.prompt = [](QWidget*, QTime, bool) -> std::optional<QTime> { return QTime(9, 15); };
    WorkHoursEditor* editor = nullptr;
    options.onChanged = [&](const WorkSchedule& s) {
        delivered << s;
        editor->setSchedule(s);  // the owner stores it and passes it back
    };
    WorkHoursEditor view(options);
    editor = &view;
    view.show();
    EXPECT_FALSE(view.daySwitch(QStringLiteral("tuesday"))->isChecked()) << "a missing day is off";
    EXPECT_EQ(view.timeField(QStringLiteral("tuesday"), 0), nullptr);

    ASSERT_TRUE(test::click(view.daySwitch(QStringLiteral("tuesday"))));
    ASSERT_EQ(delivered.size(), 1);
    const WorkDaySchedule tuesday = delivered.last()[QStringLiteral("tuesday")];
    EXPECT_TRUE(tuesday.enabled);
    EXPECT_EQ(tuesday.start, std::optional<QString>(QStringLiteral("08:00")));
    EXPECT_EQ(tuesday.end, std::optional<QString>(QStringLiteral("18:00")));
    EXPECT_EQ(tuesday.lunchStart, std::nullopt);
    EXPECT_EQ(delivered.last()[QStringLiteral("monday")], start[QStringLiteral("monday")]);

    // Off and on again: the day's old hours and lunch are gone.
    ASSERT_TRUE(test::click(view.daySwitch(QStringLiteral("monday"))));
    ASSERT_TRUE(test::click(view.daySwitch(QStringLiteral("monday"))));
    const WorkDaySchedule monday = delivered.last()[QStringLiteral("monday")];
    EXPECT_EQ(monday.start, std::optional<QString>(QStringLiteral("08:00")));
    EXPECT_EQ(monday.lunchStart, std::nullopt);
    EXPECT_TRUE(delivered.last()[QStringLiteral("tuesday")].enabled) << "the working copy kept tuesday";

    ASSERT_TRUE(test::click(view.timeField(QStringLiteral("tuesday"), 2)->inputBox()));
    EXPECT_EQ(delivered.last()[QStringLiteral("tuesday")].lunchStart,
              std::optional<QString>(QStringLiteral("09:15")));
    EXPECT_EQ(delivered.last()[QStringLiteral("tuesday")].start,
              std::optional<QString>(QStringLiteral("08:00")));
    EXPECT_EQ(WorkHoursEditor::dayLabel(QStringLiteral("friday")), QStringLiteral("Friday"));
}

}  // namespace
}  // namespace hm
