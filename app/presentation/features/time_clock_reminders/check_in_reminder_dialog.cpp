#include "presentation/features/time_clock_reminders/check_in_reminder_dialog.h"

#include <QPointer>

#include "core/services/check_in_reminder_rules.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock_reminders/time_clock_reminder_dialog.h"

namespace hm {

namespace {

QString greeting(const AppLocalizations& texts, int hour) {
    switch (CheckInReminderRules::greetingFor(hour)) {
        case CheckInReminderRules::Greeting::morning:
            return texts.checkInGreetingMorning();
        case CheckInReminderRules::Greeting::evening:
            return texts.checkInGreetingEvening();
        case CheckInReminderRules::Greeting::afternoon:
            break;
    }
    return texts.checkInGreetingAfternoon();
}

}  // namespace

TimeClockReminderDialog* createCheckInReminderDialog(int hour, const CheckInReminderAnswers& answers,
                                                     QWidget* parent) {
    const AppLocalizations& texts = uiTexts();
    const QColor green = QColor::fromRgba(0xFF43A047);
    auto holder = std::make_shared<QPointer<TimeClockReminderDialog>>();
    auto closeThen = [holder](std::function<void()> next) {
        return [holder, next] {
            if (*holder) (*holder)->reject();
            if (next) next();
        };
    };
    std::vector<TimeClockReminderDialog::Action> actions{
        {QStringLiteral("checkInNotWorking"), texts.notWorkingToday(), Glyph::eventBusy,
         QColor(0x6B, 0x6F, 0x76), false, closeThen(answers.notWorkingToday)},
        {QStringLiteral("checkInSnooze"),
         texts.snooze(),
         Glyph::snooze,
         {},
         false,
         closeThen(answers.snooze)},
        {QStringLiteral("checkInLate"), texts.goingToBeLate(), Glyph::scheduleSend,
         QColor::fromRgba(0xFFFF9800), false, closeThen(answers.goingToBeLate)},
        {QStringLiteral("checkInNow"), texts.checkInNow(), Glyph::login, green, true,
         closeThen(answers.checkInNow)},
    };
    auto* dialog = new TimeClockReminderDialog(Glyph::accessTimeFilled, green, greeting(texts, hour),
                                               texts.checkInReminderMessage(), actions, parent);
    *holder = dialog;
    return dialog;
}

}  // namespace hm
