#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"

namespace hm {

enum class RouteStopStatus { pending, enRoute, arrived, inProgress, completed, skipped };

template <>
struct EnumTraits<RouteStopStatus> {
    using S = RouteStopStatus;
    static constexpr std::string_view typeName = "RouteStopStatus";
    static constexpr std::array entries{
        EnumEntry<S>{S::pending, "pending", "pending"},
        EnumEntry<S>{S::enRoute, "enRoute", "en_route"},
        EnumEntry<S>{S::arrived, "arrived", "arrived"},
        EnumEntry<S>{S::inProgress, "inProgress", "in_progress"},
        EnumEntry<S>{S::completed, "completed", "completed"},
        EnumEntry<S>{S::skipped, "skipped", "skipped"},
    };
};

struct RouteStopClient {
    QString id;
    QString name;
    std::optional<QString> phone;
    std::optional<QString> email;

    static RouteStopClient fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const RouteStopClient&) const = default;
};

struct RouteStopProject {
    QString id;
    QString name;
    std::optional<QString> code;
    std::optional<RouteStopClient> client;
    std::optional<double> totalAreaSqft;

    static RouteStopProject fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const RouteStopProject&) const = default;
};

// The activity of a stop as the route screens get it; `status` is the activity's wire value as text.
struct RouteStopActivity {
    QString id;
    QString type;  // the activity's type key
    std::optional<QString> typeLabel;
    std::optional<QString> color;
    std::optional<QString> status;
    std::optional<QString> scheduledTime;
    std::optional<qint64> durationMinutes;
    std::optional<QString> notes;
    std::optional<RouteStopProject> project;

    static RouteStopActivity fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const RouteStopActivity&) const = default;

    // The time span in the user's clock style, or absent without a start time.
    std::optional<QString> formattedTime() const;
};

// One visit of a backend daily route. Arrival, departure and record times are the backend's text.
struct DailyRouteStop {
    QString id;
    QString dailyRouteId;
    QString scheduledActivityId;
    qint64 stopOrder = 0;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> fullAddress;
    std::optional<double> latitude;
    std::optional<double> longitude;
    bool hasCoordinates = false;
    // The backend's link; open it only through safeNavigationUrl().
    std::optional<QString> navigationUrl;
    std::optional<QString> estimatedArrival;
    std::optional<QString> estimatedDeparture;
    std::optional<qint64> estimatedDurationMinutes;
    std::optional<qint64> travelTimeFromPreviousMinutes;
    std::optional<QString> travelTimeHuman;
    std::optional<qint64> distanceFromPreviousMeters;
    std::optional<QString> distanceHuman;
    std::optional<QString> actualArrival;
    std::optional<QString> actualDeparture;
    RouteStopStatus status = RouteStopStatus::pending;
    std::optional<QString> notes;
    std::optional<RouteStopActivity> activity;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static DailyRouteStop fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const DailyRouteStop&) const = default;

    // The navigation link when it is an http or https address; anything else is never opened.
    std::optional<QString> safeNavigationUrl() const;
};

}  // namespace hm
