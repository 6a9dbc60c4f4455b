#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One hit of the address autocomplete. Two suggestions are the same place when their place ids are.
struct AddressSuggestion {
    QString placeId;
    QString description;
    QString mainText;
    QString secondaryText;

    static AddressSuggestion fromJson(const Json& json);
    bool operator==(const AddressSuggestion& other) const { return placeId == other.placeId; }
};

// A resolved address as the address forms take it.
struct AddressDetails {
    std::optional<QString> formattedAddress;
    std::optional<QString> street;
    std::optional<QString> city;
    std::optional<QString> state;    // the short code when the maps service gives one
    std::optional<QString> country;  // the full name when the maps service gives one
    std::optional<QString> postalCode;
    std::optional<double> latitude;
    std::optional<double> longitude;

    static AddressDetails fromJson(const Json& json);
    bool hasPostalCode() const;
    // The own postal code, trimmed, else the one read from the formatted address.
    std::optional<QString> resolvedPostalCode() const;
    // A Brazilian postal code (01310-100), else a US ZIP code (its five digits). The match nearest the end
    // of the text wins, so a house number ahead of the city is not taken for a ZIP code.
    static std::optional<QString> extractPostalCodeFromText(const std::optional<QString>& text);
    AddressDetails copyWith(std::optional<QString> newStreet, std::optional<QString> newPostalCode) const;
    QString toString() const;
    bool operator==(const AddressDetails&) const = default;
};

// One vehicle position of the fleet-tracking integration.
struct FleetVehicle {
    QString id;
    QString name;
    std::optional<QString> driver;
    double latitude = 0.0;
    double longitude = 0.0;
    std::optional<qint64> speedMph;
    std::optional<DateTime> locatedAt;  // local time
    bool stale = false;

    static FleetVehicle fromJson(const Json& json);
    bool operator==(const FleetVehicle&) const = default;
};

}  // namespace hm
