#include "presentation/features/calendar/state/week_schedule_prefs_state.h"

#include <algorithm>

#include "core/auth/auth_state.h"
#include "core/state/ref.h"
#include "data/datasources/user_preferences_datasource.h"
#include "data/state/auth/auth_notifier.h"

namespace hm {

const state::AsyncNotifierProvider<WeekSchedulePrefsNotifier> weekSchedulePrefsProvider(
    state::ProviderOptions{QStringLiteral("weekSchedulePrefsProvider"), false});

QCoro::Task<WeekSchedulePrefs> WeekSchedulePrefsNotifier::build(state::Ref& ref) {
    const auto auth = ref.watch(authProvider);
    if (auth.status != AuthStatus::authenticated) co_return WeekSchedulePrefs{};
    auto source = ref.read(userPreferencesDataSourceProvider());
    auto load = source->getWeekSchedule();
    co_return co_await std::move(load);
}

WeekSchedulePrefs WeekSchedulePrefsNotifier::current() const {
    return state().hasValue() && !state().hasError() ? state().value() : WeekSchedulePrefs{};
}

QCoro::Task<> WeekSchedulePrefsNotifier::save(WeekSchedulePrefs next) {
    const auto self = shared_from_this();
    const WeekSchedulePrefs previous = current();
    setData(next);
    std::exception_ptr failure;
    try {
        auto source = ref().read(userPreferencesDataSourceProvider());
        auto update = source->updateWeekSchedule(next);
        WeekSchedulePrefs saved = co_await std::move(update);
        setData(std::move(saved));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    setData(previous);
    std::rethrow_exception(failure);
}

QCoro::Task<> WeekSchedulePrefsNotifier::toggleMember(qint64 userId) {
    std::vector<qint64> hidden = current().hiddenUserIds;
    const auto found = std::find(hidden.begin(), hidden.end(), userId);
    if (found != hidden.end())
        hidden.erase(found);
    else
        hidden.push_back(userId);
    WeekSchedulePrefs next = current();
    next.hiddenUserIds = hidden;
    co_await save(std::move(next));
}

QCoro::Task<> WeekSchedulePrefsNotifier::showOnly(QList<qint64> shown, QList<qint64> everybody) {
    std::vector<qint64> hidden;
    for (qint64 id : everybody)
        if (!shown.contains(id) && std::find(hidden.begin(), hidden.end(), id) == hidden.end())
            hidden.push_back(id);
    WeekSchedulePrefs next = current();
    next.hiddenUserIds = hidden;
    co_await save(std::move(next));
}

QCoro::Task<> WeekSchedulePrefsNotifier::showAll() {
    WeekSchedulePrefs next = current();
    next.hiddenUserIds = std::vector<qint64>();
    co_await save(std::move(next));
}

QCoro::Task<> WeekSchedulePrefsNotifier::showThem(QList<qint64> userIds) {
    std::vector<qint64> hidden = current().hiddenUserIds;
    std::erase_if(hidden, [&userIds](qint64 id) { return userIds.contains(id); });
    WeekSchedulePrefs next = current();
    next.hiddenUserIds = hidden;
    co_await save(std::move(next));
}

QCoro::Task<> WeekSchedulePrefsNotifier::setDayView(bool dayView) {
    WeekSchedulePrefs next = current();
    next.dayView = dayView;
    co_await save(std::move(next));
}

QCoro::Task<> WeekSchedulePrefsNotifier::savePreset(QString name, QList<qint64> userIds) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) co_return;
    std::vector<WeekSchedulePreset> presets;
    for (const WeekSchedulePreset& preset : current().presets)
        if (preset.name.toLower() != trimmed.toLower()) presets.push_back(preset);
    presets.push_back(WeekSchedulePreset{trimmed, std::vector<qint64>(userIds.begin(), userIds.end())});
    WeekSchedulePrefs next = current();
    next.presets = presets;
    co_await save(std::move(next));
}

QCoro::Task<> WeekSchedulePrefsNotifier::deletePreset(QString name) {
    std::vector<WeekSchedulePreset> presets = current().presets;
    std::erase_if(presets, [&name](const WeekSchedulePreset& preset) { return preset.name == name; });
    WeekSchedulePrefs next = current();
    next.presets = presets;
    co_await save(std::move(next));
}

}  // namespace hm
