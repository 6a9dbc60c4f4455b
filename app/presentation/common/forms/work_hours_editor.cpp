#include "presentation/common/forms/work_hours_editor.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "presentation/common/forms/toggle_switch.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

WorkHoursEditor::WorkHoursEditor(WorkHoursEditorOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , schedule_(options_.schedule)
    , ownerSchedule_(options_.schedule)
    , column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("WorkHoursEditor"));
    column_->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

QString WorkHoursEditor::dayLabel(const QString& weekday) {
    const AppLocalizations& t = uiTexts();
    if (weekday == u"monday") return t.monday();
    if (weekday == u"tuesday") return t.tuesday();
    if (weekday == u"wednesday") return t.wednesday();
    if (weekday == u"thursday") return t.thursday();
    if (weekday == u"friday") return t.friday();
    if (weekday == u"saturday") return t.saturday();
    if (weekday == u"sunday") return t.sunday();
    return weekday;
}

WorkDaySchedule WorkHoursEditor::switchedOn(const WorkDaySchedule& day) {
    WorkDaySchedule on = day;
    on.enabled = true;
    if (!on.start) on.start = QStringLiteral("08:00");
    if (!on.end) on.end = QStringLiteral("18:00");
    return on;
}

WorkDaySchedule WorkHoursEditor::switchedOff(const WorkDaySchedule&) {
    return WorkDaySchedule{};
}

void WorkHoursEditor::setSchedule(const WorkSchedule& schedule) {
    if (schedule == ownerSchedule_) return;
    ownerSchedule_ = schedule;
    schedule_ = schedule;
    rebuild();
}

void WorkHoursEditor::updateDay(const QString& weekday, const WorkDaySchedule& day) {
    schedule_ = schedule_.copyWithDay(weekday, day);
    // The owner normally hands this schedule straight back; that must not reset the working copy.
    ownerSchedule_ = schedule_;
    rebuild();
    if (options_.onChanged) options_.onChanged(schedule_);
}

void WorkHoursEditor::rebuild() {
    // The old rows go on the next pass of the event loop: the change may come from one of their own
    // controls, which is still running.
    if (rows_) {
        rows_->hide();
        rows_->deleteLater();
    }
    rows_ = new QWidget(this);
    auto* list = new QVBoxLayout(rows_);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(4);
    for (const QString& weekday : WorkSchedule::weekdayNames())
        list->addWidget(dayRow(weekday, schedule_[weekday]));
    column_->addWidget(rows_);
    // Shown and placed at once, so the day the user just switched on is there to edit.
    rows_->show();
    column_->activate();
}

QWidget* WorkHoursEditor::dayRow(const QString& weekday, const WorkDaySchedule& day) {
    const HmColors& colors = hmColors(this);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("WorkDay_%1").arg(weekday));
    card->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                            .arg(card->objectName(), AppColors::css(colors[u"surface"]),
                                 AppColors::css(AppColors::withAlpha(colors[u"line"], 0.6)))
                            .arg(qRound(scaledRadius(this, 12))));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 10, 16, 10);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* name = new QLabel(dayLabel(weekday));
    name->setFixedWidth(100);
    styleLabel(name, TextRole::bodyLarge, colors[u"ink"], 600);
    header->addWidget(name);
    header->addStretch(1);
    auto* helper = new QLabel(uiTexts().whDayToggleHelper());
    styleLabel(helper, TextRole::bodySmall, colors[u"muted"]);
    header->addWidget(helper);
    auto* toggle = new ToggleSwitch;
    toggle->setObjectName(QStringLiteral("DaySwitch_%1").arg(weekday));
    toggle->setChecked(day.enabled);
    connect(toggle, &ToggleSwitch::toggled, this,
            [this, weekday, day](bool on) { updateDay(weekday, on ? switchedOn(day) : switchedOff(day)); });
    header->addWidget(toggle);
    column->addLayout(header);
    if (!day.enabled) return card;

    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(AppColors::css(colors[u"line"])));
    column->addWidget(divider);

    const AppLocalizations& t = uiTexts();
    struct Slot {
        QString label;
        QString caption;
        std::optional<QString> WorkDaySchedule::*time;
        bool clearable;
    };
    const Slot timeSlots[] = {
        {t.startTime(), t.whStartTimeHelper(), &WorkDaySchedule::start, false},
        {t.endTime(), t.whEndTimeHelper(), &WorkDaySchedule::end, false},
        {t.lunchStart(), t.whLunchStartHelper(), &WorkDaySchedule::lunchStart, true},
        {t.lunchEnd(), t.whLunchEndHelper(), &WorkDaySchedule::lunchEnd, true},
    };
    QHBoxLayout* line = nullptr;
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0) {
            line = new QHBoxLayout;
            line->setSpacing(12);
            column->addLayout(line);
        }
        const Slot& entry = timeSlots[i];
        TimePickerFieldOptions o;
        o.label = entry.label;
        o.caption = entry.caption;
        o.value = day.*entry.time;
        o.clearable = entry.clearable;
        o.use12Hour = options_.use12Hour;
        o.prompt = options_.prompt;
        o.onChanged = [this, weekday, day, time = entry.time](const std::optional<QString>& value) {
            WorkDaySchedule changed = day;
            changed.*time = value;
            updateDay(weekday, changed);
        };
        auto* field = new TimePickerField(std::move(o));
        field->setObjectName(QStringLiteral("TimeField_%1_%2").arg(weekday).arg(i));
        line->addWidget(field, 1);
    }
    return card;
}

ToggleSwitch* WorkHoursEditor::daySwitch(const QString& weekday) const {
    return rows_ ? rows_->findChild<ToggleSwitch*>(QStringLiteral("DaySwitch_%1").arg(weekday)) : nullptr;
}

TimePickerField* WorkHoursEditor::timeField(const QString& weekday, int index) const {
    return rows_
               ? rows_->findChild<TimePickerField*>(QStringLiteral("TimeField_%1_%2").arg(weekday).arg(index))
               : nullptr;
}

}  // namespace hm
