#pragma once

#include <QDate>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "core/services/geo_types.h"
#include "core/services/user_location.h"
#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/scheduling/scheduled_activity_status.h"

namespace hm {

// Which activity to route to. The day is part of the key: a rescheduled activity gets its new day's list.
struct ActivityRouteInfoParams {
    QString activityId;
    QString address;  // one line; may be empty
    std::optional<QDate> date;
    std::optional<double> latitude;
    std::optional<double> longitude;

    bool operator==(const ActivityRouteInfoParams& other) const {
        return activityId == other.activityId && address == other.address && date == other.date;
    }
};

inline size_t qHash(const ActivityRouteInfoParams& key, size_t seed = 0) {
    return qHashMulti(seed, key.activityId, key.address, key.date.value_or(QDate()));
}

inline QDebug operator<<(QDebug debug, const ActivityRouteInfoParams& key) {
    // No address or coordinates: positions stay out of the logs.
    return debug << "activity" << key.activityId;
}

// Another located activity of the same day.
struct SameDayActivity {
    QString id;
    QString type;  // the type key
    ScheduledActivityStatus status = ScheduledActivityStatus::scheduled;
    QString address;
    std::optional<QString> time;
    std::optional<QString> projectTitle;
    std::optional<double> distanceKm;  // straight line from the company
};

// How far an activity is and how long the drive takes, from the user's position or the company's.
struct ActivityRouteInfo {
    double destinationLatitude = 0;
    double destinationLongitude = 0;
    std::optional<double> companyLatitude;
    std::optional<double> companyLongitude;
    std::optional<double> distanceKm;
    std::optional<int> durationMinutes;
    std::optional<QString> companyAddress;
    QList<SameDayActivity> sameDayActivities;
    bool useMiles = true;
    std::vector<GeoPoint> routePoints;
    bool fromCurrentLocation = false;

    QString formattedDistance() const;
    // "~25 min", "~2h", "~1h 20min"; empty without a duration.
    QString formattedDuration() const;
    bool hasRoutePath() const { return routePoints.size() >= 2; }
};

// Where the trip starts: the user's real position when it lies within 55 km of the activity and more than
// 1 km from the company; otherwise the company's point (none when unknown).
struct RouteOrigin {
    std::optional<GeoPoint> point;
    bool fromCurrentLocation = false;
};
RouteOrigin chooseRouteOrigin(const std::optional<UserLocation>& user, const GeoPoint& destination,
                              const std::optional<GeoPoint>& company);

// A coordinate sent to the directions service from the user's position: three decimals (about 100 m).
double coarsePosition(double degrees);

// None when the activity cannot be placed; failures of the company, directions and same-day parts only
// leave their fields empty.
extern const state::FutureProviderFamily<std::optional<ActivityRouteInfo>, ActivityRouteInfoParams>
    activityRouteInfoProvider;

}  // namespace hm
