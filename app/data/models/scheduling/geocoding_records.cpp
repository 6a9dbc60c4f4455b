#include "data/models/scheduling/geocoding_records.h"

#include <QRegularExpression>
#include <cmath>

#include "core/log/debug_console.h"
#include "data/json/json_reader.h"
#include "data/models/crm/import_batch.h"

namespace hm {
namespace {

std::optional<QString> nonEmpty(std::optional<QString> text) {
    if (text && text->isEmpty()) return std::nullopt;
    return text;
}

// The last match in the text: the postal code closes an address, while a house number opens it.
std::optional<QString> lastMatch(const QRegularExpression& pattern, const QString& text, int group) {
    std::optional<QString> found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) found = it.next().captured(group);
    return found;
}

}  // namespace

AddressSuggestion AddressSuggestion::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.textOr("place_id", {}), r.textOr("description", {}), r.textOr("main_text", {}),
            r.textOr("secondary_text", {})};
}

AddressDetails AddressDetails::fromJson(const Json& json) {
    const JsonReader r(json);
    const Json components = r.optObject("address_components").value_or(JsonValue(Json::object())).get();
    const JsonReader c(components);
    AddressDetails a;
    a.formattedAddress = r.optText("formatted_address");
    const auto street = nonEmpty(c.optText("street"));
    const auto number = nonEmpty(c.optText("street_number"));
    if (street && number) {
        static const QStringList numberFirst = {QStringLiteral("US"), QStringLiteral("CA"),
                                                QStringLiteral("GB"), QStringLiteral("AU"),
                                                QStringLiteral("NZ"), QStringLiteral("IE")};
        const QString country = c.optText("country_code").value_or(QString()).toUpper();
        a.street = numberFirst.contains(country) ? *number + QLatin1Char(' ') + *street
                                                 : *street + QStringLiteral(", ") + *number;
    } else {
        a.street = street;
    }
    a.city = c.optText("city");
    a.state = c.optText("state_code");
    if (!a.state) a.state = c.optText("state");
    a.country = c.optText("country");
    if (!a.country) a.country = c.optText("country_code");
    a.postalCode = c.optText("postal_code");
    const auto coordinates = r.objectIfObject("coordinates");
    auto coordinate = [&](const char* key) -> std::optional<double> {
        if (const Json* v = r.find(key); v && v->is_number()) return v->get<double>();
        if (!coordinates) return std::nullopt;
        const Json* v = JsonReader(coordinates->get()).find(key);
        return v && v->is_number() ? std::optional<double>(v->get<double>()) : std::nullopt;
    };
    a.latitude = coordinate("latitude");
    a.longitude = coordinate("longitude");
#ifndef NDEBUG
    // Addresses are customer data: development builds only.
    debugPrint(QStringLiteral("📍 AddressDetails.fromJson: json=") + QString::fromStdString(json.dump()));
    debugPrint(QStringLiteral("📍 AddressDetails.fromJson: components=") +
               QString::fromStdString(components.dump()));
    debugPrint(QStringLiteral("📍 AddressDetails.fromJson: street=%1, city=%2, state=%3, postalCode=%4")
                   .arg(a.street.value_or(QStringLiteral("null")), a.city.value_or(QStringLiteral("null")),
                        a.state.value_or(QStringLiteral("null")),
                        a.postalCode.value_or(QStringLiteral("null"))));
#endif
    return a;
}

bool AddressDetails::hasPostalCode() const {
    return postalCode && !postalCode->trimmed().isEmpty();
}

std::optional<QString> AddressDetails::resolvedPostalCode() const {
    if (hasPostalCode()) return postalCode->trimmed();
    return extractPostalCodeFromText(formattedAddress);
}

std::optional<QString> AddressDetails::extractPostalCodeFromText(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    static const QRegularExpression brazil(QStringLiteral("\\b(\\d{5}-\\d{3})\\b"));
    static const QRegularExpression zip(QStringLiteral("\\b(\\d{5})(?:-\\d{4})?\\b"));
    if (auto code = lastMatch(brazil, *text, 1)) return code;
    return lastMatch(zip, *text, 1);
}

AddressDetails AddressDetails::copyWith(std::optional<QString> newStreet,
                                        std::optional<QString> newPostalCode) const {
    AddressDetails copy = *this;
    if (newStreet) copy.street = std::move(newStreet);
    if (newPostalCode) copy.postalCode = std::move(newPostalCode);
    return copy;
}

QString AddressDetails::toString() const {
    auto real = [](const std::optional<double>& v) {
        return v ? QString::number(*v) : QStringLiteral("null");
    };
    return QStringLiteral("AddressDetails(formatted: %1, lat: %2, lng: %3)")
        .arg(formattedAddress.value_or(QStringLiteral("null")), real(latitude), real(longitude));
}

FleetVehicle FleetVehicle::fromJson(const Json& json) {
    const JsonReader r(json);
    FleetVehicle v;
    v.id = r.textOr("id", {});
    v.name = r.textOr("name", {});
    v.driver = r.optText("driver");
    v.latitude = r.real("latitude");
    v.longitude = r.real("longitude");
    v.speedMph = r.optTruncInt("speed_mph");
    if (auto at = r.lenientDate("located_at")) v.locatedAt = at->toLocal();
    const Json* stale = r.find("stale");
    v.stale = stale && stale->is_boolean() && stale->get<bool>();
    return v;
}

BusinessCandidate BusinessCandidate::fromJson(const Json& json) {
    const JsonReader r(json);
    r.expect("business_status", JsonReader::Kind::text);
    BusinessCandidate b;
    b.placeId = r.textOr("place_id", {});
    b.name = r.optText("name");
    b.formattedAddress = r.optText("formatted_address");
    b.rating = r.optReal("rating");
    b.userRatingsTotal = r.optTruncInt("user_ratings_total");
    return b;
}

QString BusinessCandidate::ratingDisplay() const {
    if (!rating) return {};
    QString text = QString::number(*rating, 'f', 1);
    if (userRatingsTotal) text += QStringLiteral(" (%1)").arg(*userRatingsTotal);
    return text;
}

QString BusinessCandidate::toString() const {
    return QStringLiteral("BusinessCandidate(placeId: %1, name: %2, rating: %3)")
        .arg(placeId, name.value_or(QStringLiteral("null")),
             rating ? QString::number(*rating) : QStringLiteral("null"));
}

}  // namespace hm
