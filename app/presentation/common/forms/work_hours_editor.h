#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "data/models/scheduling/work_schedule.h"
#include "presentation/common/forms/time_picker_field.h"

class QVBoxLayout;

namespace hm {

class ToggleSwitch;

struct WorkHoursEditorOptions {
    WorkSchedule schedule;
    std::function<void(const WorkSchedule&)> onChanged;
    bool use12Hour = false;  // the user's clock style is "12h"
    TimePrompt prompt;       // none: the standard time dialog
};

// Edits a weekly schedule: one card per weekday with a workday switch and, for a workday, start, end and
// lunch times. It keeps a working copy and hands every new schedule to its owner, who decides when to save.
class WorkHoursEditor : public QWidget {
    Q_OBJECT
public:
    explicit WorkHoursEditor(WorkHoursEditorOptions options, QWidget* parent = nullptr);

    // The owner's schedule; a schedule equal to the one shown keeps the working copy.
    void setSchedule(const WorkSchedule& schedule);
    const WorkSchedule& schedule() const { return schedule_; }

    // The controls of one weekday ("monday" ... "sunday"), for forms that drive the editor.
    ToggleSwitch* daySwitch(const QString& weekday) const;
    TimePickerField* timeField(const QString& weekday,
                               int index) const;  // start, end, lunch start, lunch end

    // The day records a switch change delivers.
    static WorkDaySchedule switchedOn(const WorkDaySchedule& day);
    static WorkDaySchedule switchedOff(const WorkDaySchedule& day);
    static QString dayLabel(const QString& weekday);

private:
    void rebuild();
    void updateDay(const QString& weekday, const WorkDaySchedule& day);
    QWidget* dayRow(const QString& weekday, const WorkDaySchedule& day);

    WorkHoursEditorOptions options_;
    WorkSchedule schedule_;
    WorkSchedule ownerSchedule_;
    QVBoxLayout* column_;
    QPointer<QWidget> rows_;
};

}  // namespace hm
