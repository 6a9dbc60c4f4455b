#include "data/models/scheduling/route_stop.h"

#include <QRegularExpression>
#include <cmath>

#include "core/config/link_settings.h"
#include "core/utils/contact_links.h"
#include "core/utils/decimal_rounding.h"
#include "core/utils/number_text.h"
#include "data/json/json_reader.h"
#include "data/models/web_link.h"

namespace hm {

QString geoPointText(const GeoPoint& point) {
    return QStringLiteral("GeoPoint(%1, %2)").arg(numberText(point.latitude), numberText(point.longitude));
}

GeocodingCoordinates GeocodingCoordinates::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.realOr("latitude", 0.0), r.realOr("longitude", 0.0), r.optText("formatted_address")};
}

QString GeocodingCoordinates::toString() const {
    return QStringLiteral("GeocodingCoordinates(lat: %1, lng: %2, address: %3)")
        .arg(numberText(latitude), numberText(longitude), formattedAddress.value_or(QStringLiteral("null")));
}

RouteDirections RouteDirections::fromJson(const Json& json) {
    const JsonReader r(json);
    RouteDirections d;
    r.expect("points", JsonReader::Kind::array);
    for (const JsonValue& point : r.objectsSkippingOthers("points")) {
        const JsonReader p(point.get());
        d.points.push_back({p.realOr("latitude", 0.0), p.realOr("longitude", 0.0)});
    }
    d.distanceMeters = r.realOr("distance_meters", 0.0);
    d.durationSeconds = static_cast<qint64>(std::llround(r.realOr("duration_seconds", 0.0)));
    return d;
}

qint64 RouteDirections::durationMinutes() const {
    return static_cast<qint64>(std::llround(static_cast<double>(durationSeconds) / 60.0));
}

QString RouteDirections::toString() const {
    return QStringLiteral("RouteDirections(%1km, %2min, %3 points)")
        .arg(fixedDecimalText(distanceMeters / 1000.0, 1))
        .arg(durationMinutes())
        .arg(points.size());
}

RouteStop RouteStop::fromActivity(const ScheduledActivity& activity,
                                  const std::optional<RouteStopProjectFacts>& project) {
    RouteStop stop;
    const QString own = activity.fullAddress();
    if (!own.isEmpty())
        stop.address = own;
    else if (project && project->fullAddress && !project->fullAddress->isEmpty())
        stop.address = project->fullAddress;
    stop.id = QStringLiteral("activity_") + activity.id;
    stop.source = RouteStopSource::internal;
    stop.activityId = activity.id;
    const ActivityTypeLook look = activityTypeLook(activity.type);
    stop.title = latin1Text(look.englishTitle);
    if (project) {
        stop.subtitle = project->name;
        stop.projectName = project->name;
        stop.clientName = project->clientName;
        stop.clientPhone = project->clientPhone;
    }
    stop.scheduledTime = activity.scheduledTime;
    stop.endTime = activity.endTime;
    stop.durationMinutes = activity.durationMinutes;
    stop.notes = activity.notes;
    stop.latitude = activity.latitude ? activity.latitude : (project ? project->latitude : std::nullopt);
    stop.longitude = activity.longitude ? activity.longitude : (project ? project->longitude : std::nullopt);
    stop.color = look.color;
    stop.icon = latin1Text(look.icon);
    stop.activityType = activity.type;
    return stop;
}

std::optional<GeoPoint> RouteStop::geoPoint() const {
    if (!latitude || !longitude) return std::nullopt;
    return GeoPoint{*latitude, *longitude};
}

std::optional<QString> RouteStop::navigationUrl() const {
    QString destination;
    if (latitude && longitude)
        destination = numberText(*latitude) + QLatin1Char(',') + numberText(*longitude);
    else if (address && !address->isEmpty())
        destination = contact_links::encodeUriComponent(*address);
    else
        return std::nullopt;
    return QStringLiteral("https://" HM_GOOGLE_MAPS_HOST "/maps/dir/?api=1&destination=") + destination;
}

std::optional<QString> RouteStop::safeHtmlLink() const {
    return webLinkOrNone(htmlLink);
}

std::optional<QString> RouteStop::clientPhoneLink() const {
    return telLinkOrNone(clientPhone);
}

std::optional<QString> streetKeepingSuggestionNumber(const std::optional<QString>& street,
                                                     const QString& suggestionText) {
    const QString suggestion = suggestionText.trimmed();
    if (!street || street->isEmpty()) return street;
    if (street->at(0) >= QLatin1Char('0') && street->at(0) <= QLatin1Char('9')) return street;
    static const QRegularExpression numbered(QStringLiteral("^(\\d+[A-Za-z]?)\\s+(.+)$"));
    const auto match = numbered.match(suggestion);
    if (!match.hasMatch()) return street;
    return match.captured(2).toLower() == street->toLower() ? std::optional<QString>(suggestion) : street;
}

}  // namespace hm
