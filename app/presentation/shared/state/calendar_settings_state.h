#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include "core/state/async_notifier.h"
#include "core/state/family.h"
#include "data/models/scheduling/calendar_settings.h"

namespace hm {

// The company's calendar settings, company-wide (an empty facility id) or for one facility. Signed out or
// without a company it holds the built-in defaults and asks nothing.
class CalendarSettingsNotifier : public state::AsyncNotifier<CalendarSettings> {
public:
    explicit CalendarSettingsNotifier(QString facilityId) : facilityId_(std::move(facilityId)) {}

    QCoro::Task<CalendarSettings> build(state::Ref& ref) override;

    // Saves the whole group and publishes what the backend kept. A refused save puts the previous settings
    // back for every reader and the failure reaches the caller.
    QCoro::Task<> save(CalendarSettings settings);
    // Adds or removes one holiday, then loads the group again; a failure reaches the caller and changes
    // nothing.
    QCoro::Task<> addHoliday(Holiday holiday);
    QCoro::Task<> removeHoliday(QString date);

    // Publishes a record loaded elsewhere (kept for callers that already hold one).
    void setLoaded(CalendarSettings settings) { setData(std::move(settings)); }

private:
    std::optional<QString> facility() const;

    QString facilityId_;
};

// Keyed by the facility id; the empty id is the company-wide member that almost every reader uses.
extern const state::AsyncNotifierProviderFamily<CalendarSettingsNotifier, QString> calendarSettingsProvider;

}  // namespace hm
