#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "core/services/geo_types.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

enum class RouteStopSource { internal, googleCalendar };

template <>
struct EnumTraits<RouteStopSource> {
    static constexpr std::string_view typeName = "RouteStopSource";
    static constexpr std::array entries{
        EnumEntry<RouteStopSource>{RouteStopSource::internal, "internal", ""},
        EnumEntry<RouteStopSource>{RouteStopSource::googleCalendar, "googleCalendar", ""},
    };
};

// A stop's place as the route optimiser takes it, written "GeoPoint(40.5, -74.0)" in logs.
QString geoPointText(const GeoPoint& point);

// The backend geocoder's answer for an address.
struct GeocodingCoordinates {
    double latitude = 0.0;
    double longitude = 0.0;
    std::optional<QString> formattedAddress;

    static GeocodingCoordinates fromJson(const Json& json);
    QString toString() const;
};

// Driving directions between two positions, from the backend's "route" object.
struct RouteDirections {
    double distanceMeters = 0.0;
    qint64 durationSeconds = 0;
    std::vector<GeoPoint> points;

    static RouteDirections fromJson(const Json& json);
    qint64 durationMinutes() const;
    QString toString() const;  // "RouteDirections(12.3km, 26min, 3 points)"
};

// What a stop needs of an activity's job; filled by whoever holds the job record.
struct RouteStopProjectFacts {
    QString name;                        // the job's display name
    std::optional<QString> fullAddress;  // the job's one-line site address
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> clientName;
    std::optional<QString> clientPhone;
};

// A stop of a route worked out on the device (a scheduled activity or a calendar event).
struct RouteStop {
    QString id;
    RouteStopSource source = RouteStopSource::internal;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> address;
    std::optional<QString> scheduledTime;
    std::optional<QString> endTime;
    std::optional<qint64> durationMinutes;
    std::optional<double> latitude;
    std::optional<double> longitude;
    quint32 color = 0xFF607D8B;
    QString icon = QStringLiteral("event");
    std::optional<ScheduledActivityType> activityType;
    std::optional<QString> projectName;
    std::optional<QString> clientName;
    std::optional<QString> clientPhone;
    std::optional<QString> notes;
    std::optional<QString> googleEventId;
    std::optional<QString> activityId;
    std::optional<QString> htmlLink;  // the calendar event's page, as the provider gave it

    static RouteStop fromActivity(const ScheduledActivity& activity,
                                  const std::optional<RouteStopProjectFacts>& project = std::nullopt);

    std::optional<GeoPoint> geoPoint() const;
    // A Google Maps directions link to the stop (coordinates first, else the address).
    std::optional<QString> navigationUrl() const;
    // The event link when it is an http or https address.
    std::optional<QString> safeHtmlLink() const;
    // The client's phone as a tel: link.
    std::optional<QString> clientPhoneLink() const;
};

// After an address suggestion was picked: keeps the house number the user typed when the resolved street
// lost it.
std::optional<QString> streetKeepingSuggestionNumber(const std::optional<QString>& street,
                                                     const QString& suggestionText);

}  // namespace hm
