#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "core/utils/facility_scope_cache.h"

namespace hm {

// What the default choice needs to know of one of the company's facilities.
struct FacilityOption {
    QString id;
    std::optional<DateTime> createdAt;
};

// Remembers the facility of the last saved job so the project form can pre-select it for the next one.
// Losing it costs the user one click, so no failure of the preferences store ever reaches a caller.
class ProjectFacilityPreferenceCache {
public:
    static inline const QString kPreferencesKey = QStringLiteral("last_project_facility_id");

    static const std::optional<QString>& lastFacilityId();
    static bool lastFacilityLoaded();

    static QCoro::Task<std::optional<QString>> load();
    // An empty id counts as none and removes the stored key.
    static QCoro::Task<void> setLastFacility(std::optional<QString> facilityId);
    // Sign-out.
    static QCoro::Task<void> clear();

    // The remembered facility when it is still in the list, otherwise the one created first (a missing
    // creation time counts as the year 9999; ties go to the earlier entry); none for an empty list.
    static std::optional<QString> resolveDefaultFacilityId(const std::vector<FacilityOption>& facilities);

    // An empty getter restores the shared store.
    static void setPrefsGetterForTesting(PreferencesGetter getter);
    static void resetForTesting();
};

}  // namespace hm
