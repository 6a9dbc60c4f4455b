#include "presentation/features/calendar/state/activity_route_info_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/log/debug_console.h"
#include "core/services/geocoding_service.h"
#include "core/services/route_optimizer_service.h"
#include "core/state/ref.h"
#include "core/state/settled_value.h"
#include "core/time/calendar_day.h"
#include "core/utils/decimal_rounding.h"
#include "data/datasources/geocoding_datasource.h"
#include "data/models/company.h"
#include "data/models/delivery_options.h"
#include "data/models/scheduling/route_stop.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/company/company_details_state.h"
#include "data/state/location/user_location_state.h"
#include "presentation/features/calendar/state/calendar_data_state.h"

namespace hm {
namespace {

constexpr double kNearActivityKm = 55.0;
constexpr double kAtCompanyKm = 1.0;

QString routeErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return QString::fromUtf8(caught.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

std::optional<QString> companyAddressOf(const Company& company) {
    QStringList parts;
    for (const std::optional<QString>& part : {company.address, company.city, company.state, company.zipCode})
        if (part && !part->isEmpty()) parts << *part;
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

struct CompanyPlace {
    std::optional<GeoPoint> point;
    std::optional<QString> address;
    bool useMiles = true;
};

QCoro::Task<CompanyPlace> routeCompanyPlace(state::Ref& ref) {
    CompanyPlace place;
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId || companyId->isEmpty()) co_return place;
    try {
        // Awaited without depending, then watched once loaded: a dependency taken while it loads would
        // restart this build the moment the company arrives.
        auto settling = state::settledValue(ref.container(), companyDetailsProvider(*companyId));
        const auto details = co_await std::move(settling);
        if (!ref.isActive()) co_return place;
        ref.watch(companyDetailsProvider(*companyId));
        if (details.hasError()) std::rethrow_exception(details.error());
        const Company company = details.value();
        place.useMiles =
            !company.deliveryOptions || company.deliveryOptions->deliveryDistanceUnit == QLatin1String("mi");
        place.address = companyAddressOf(company);
        if (company.latitude && company.longitude) {
            place.point = GeoPoint{*company.latitude, *company.longitude};
        } else if (place.address) {
            auto lookup = GeocodingService::instance().geocode(*place.address);
            place.point = co_await std::move(lookup);
        }
    } catch (...) {
        debugPrint(QStringLiteral("[ActivityRouteInfo] Error fetching company: ") +
                   routeErrorText(std::current_exception()));
    }
    co_return place;
}

QCoro::Task<std::optional<GeoPoint>> routeDestination(state::Ref& ref, const ActivityRouteInfoParams& key) {
    if (key.latitude && key.longitude) co_return GeoPoint{*key.latitude, *key.longitude};
    auto lookup = GeocodingService::instance().geocode(key.address);
    std::optional<GeoPoint> found = co_await std::move(lookup);
    if (found) co_return found;
    try {
        auto source = ref.read(geocodingDataSourceProvider());
        auto backend = source->geocodeAddress(key.address);
        const std::optional<GeocodingCoordinates> coordinates = co_await std::move(backend);
        if (coordinates) co_return GeoPoint{coordinates->latitude, coordinates->longitude};
    } catch (...) {
        debugPrint(QStringLiteral("[ActivityRouteInfo] Backend geocoding fallback failed: ") +
                   routeErrorText(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<QList<SameDayActivity>> routeSameDay(state::Ref& ref, const ActivityRouteInfoParams& key,
                                                 std::optional<GeoPoint> company) {
    QList<SameDayActivity> list;
    if (!key.date) co_return list;
    try {
        const CalendarDataKey dayKey{{}, *key.date, *key.date, {}};
        auto settling = state::settledValue(ref.container(), calendarDataProvider(dayKey));
        const auto calendar = co_await std::move(settling);
        if (!ref.isActive()) co_return list;
        ref.watch(calendarDataProvider(dayKey));
        if (calendar.hasError()) std::rethrow_exception(calendar.error());
        const QString day = calendar_day::key(*key.date);
        const CalendarMap& map = calendar.value();
        const auto entry = map.find(day);
        const QList<ScheduledActivity> activities =
            entry == map.end() ? QList<ScheduledActivity>() : entry->second;
        for (const ScheduledActivity& activity : activities) {
            const QString address = activity.fullAddress();
            if (activity.id == key.activityId || activity.status == ScheduledActivityStatus::cancelled ||
                address.isEmpty())
                continue;
            SameDayActivity same;
            same.id = activity.id;
            same.type = activity.typeKeyOrName();
            same.status = activity.status;
            same.address = address;
            same.time = activity.formattedTime();
            if (activity.project) same.projectTitle = activity.project->title;
            if (company) {
                auto lookup = GeocodingService::instance().geocode(address);
                const std::optional<GeoPoint> point = co_await std::move(lookup);
                if (!ref.isActive()) co_return list;
                if (point) same.distanceKm = RouteOptimizerService::haversineDistance(*company, *point);
            }
            list.append(same);
        }
        if (company)
            std::stable_sort(list.begin(), list.end(),
                             [](const SameDayActivity& a, const SameDayActivity& b) {
                                 return a.distanceKm.value_or(std::numeric_limits<double>::infinity()) <
                                        b.distanceKm.value_or(std::numeric_limits<double>::infinity());
                             });
    } catch (...) {
        debugPrint(QStringLiteral("[ActivityRouteInfo] Error fetching same-day activities: ") +
                   routeErrorText(std::current_exception()));
    }
    co_return list;
}

QCoro::Task<std::optional<ActivityRouteInfo>> computeActivityRouteInfo(state::Ref& ref,
                                                                       ActivityRouteInfoParams key) {
    if (key.address.trimmed().isEmpty() && !(key.latitude && key.longitude)) co_return std::nullopt;
    auto placing = routeDestination(ref, key);
    const std::optional<GeoPoint> destination = co_await std::move(placing);
    if (!destination || !ref.isActive()) co_return std::nullopt;
    ActivityRouteInfo info;
    info.destinationLatitude = destination->latitude;
    info.destinationLongitude = destination->longitude;
    auto companyLookup = routeCompanyPlace(ref);
    const CompanyPlace company = co_await std::move(companyLookup);
    if (!ref.isActive()) co_return std::nullopt;  // superseded: this result is dropped
    if (company.point) {
        info.companyLatitude = company.point->latitude;
        info.companyLongitude = company.point->longitude;
    }
    info.companyAddress = company.address;
    info.useMiles = company.useMiles;

    const auto user = ref.read(userLocationProvider);
    const std::optional<UserLocation> userPoint =
        user.hasValue() ? std::optional<UserLocation>(user.value()) : std::nullopt;
    const RouteOrigin origin = chooseRouteOrigin(userPoint, *destination, company.point);
    info.fromCurrentLocation = origin.fromCurrentLocation;
    if (origin.point) {
        GeoPoint from = *origin.point;
        if (origin.fromCurrentLocation)
            from = GeoPoint{coarsePosition(from.latitude), coarsePosition(from.longitude)};
        try {
            auto source = ref.read(geocodingDataSourceProvider());
            auto asking = source->getDirections(from.latitude, from.longitude, destination->latitude,
                                                destination->longitude);
            const std::optional<RouteDirections> directions = co_await std::move(asking);
            if (!ref.isActive()) co_return std::nullopt;
            if (directions && directions->points.size() >= 2) {
                info.distanceKm = directions->distanceMeters / 1000.0;
                info.durationMinutes = int(std::lround(double(directions->durationSeconds) / 60.0));
                info.routePoints = directions->points;
            }
        } catch (...) {
            debugPrint(QStringLiteral("[ActivityRouteInfo] Directions failed: ") +
                       routeErrorText(std::current_exception()));
        }
        if (!info.distanceKm) {
            const double km = RouteOptimizerService::haversineDistance(*origin.point, *destination);
            info.distanceKm = km;
            info.durationMinutes = int(roundHalfAwayFromZero(km / 40.0 * 60.0, 0));
            info.routePoints.clear();
        }
    }
    auto sameDay = routeSameDay(ref, key, company.point);
    info.sameDayActivities = co_await std::move(sameDay);
    co_return info;
}

}  // namespace

QString ActivityRouteInfo::formattedDistance() const {
    if (!distanceKm) return {};
    return DistanceUtils::formatDistance(useMiles, *distanceKm);
}

QString ActivityRouteInfo::formattedDuration() const {
    if (!durationMinutes) return {};
    const int minutes = *durationMinutes;
    if (minutes < 60) return QStringLiteral("~%1 min").arg(minutes);
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (rest == 0) return QStringLiteral("~%1h").arg(hours);
    return QStringLiteral("~%1h %2min").arg(hours).arg(rest);
}

RouteOrigin chooseRouteOrigin(const std::optional<UserLocation>& user, const GeoPoint& destination,
                              const std::optional<GeoPoint>& company) {
    if (user && !user->isDefault) {
        const GeoPoint here{user->lat, user->lng};
        const double toActivity = RouteOptimizerService::haversineDistance(here, destination);
        const double toCompany = company ? RouteOptimizerService::haversineDistance(here, *company)
                                         : std::numeric_limits<double>::infinity();
        if (toActivity <= kNearActivityKm && toCompany > kAtCompanyKm) return RouteOrigin{here, true};
    }
    return RouteOrigin{company, false};
}

double coarsePosition(double degrees) {
    return QString::number(degrees, 'f', 3).toDouble();
}

const state::FutureProviderFamily<std::optional<ActivityRouteInfo>, ActivityRouteInfoParams>
    activityRouteInfoProvider(
        [](state::Ref& ref,
           const ActivityRouteInfoParams& key) -> QCoro::Task<std::optional<ActivityRouteInfo>> {
            auto computing = computeActivityRouteInfo(ref, key);
            co_return co_await std::move(computing);
        },
        state::ProviderOptions{QStringLiteral("activityRouteInfoProvider"), true});

}  // namespace hm
