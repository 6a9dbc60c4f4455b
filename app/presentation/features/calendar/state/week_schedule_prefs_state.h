#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "data/models/scheduling/week_schedule.h"

namespace hm {

// The user's own view of the week board, kept on the backend: hidden members, day or week view and named
// presets of people. Every change shows at once and is saved in the same step; the backend's answer then
// replaces it, and a failed save brings back what was shown before and reaches the caller.
class WeekSchedulePrefsNotifier : public state::AsyncNotifier<WeekSchedulePrefs>,
                                  public std::enable_shared_from_this<WeekSchedulePrefsNotifier> {
public:
    QCoro::Task<WeekSchedulePrefs> build(state::Ref& ref) override;

    QCoro::Task<> toggleMember(qint64 userId);
    // Hides everybody on the board who is not in `shown`; members off the board are no longer hidden.
    QCoro::Task<> showOnly(QList<qint64> shown, QList<qint64> everybody);
    QCoro::Task<> showAll();
    QCoro::Task<> showThem(QList<qint64> userIds);
    QCoro::Task<> setDayView(bool dayView);
    // A blank name changes nothing; a name already used (in any letter case) replaces that preset and
    // moves it to the end.
    QCoro::Task<> savePreset(QString name, QList<qint64> userIds);
    // Removes the presets of exactly this name (letter case counts) and saves.
    QCoro::Task<> deletePreset(QString name);

    // The value shown now, or the default while loading or after a failed load.
    WeekSchedulePrefs current() const;

private:
    QCoro::Task<> save(WeekSchedulePrefs next);
};

// Created once and kept for the whole run; rebuilt whenever the sign-in changes.
extern const state::AsyncNotifierProvider<WeekSchedulePrefsNotifier> weekSchedulePrefsProvider;

}  // namespace hm
