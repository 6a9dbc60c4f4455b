#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace hm {

struct AddressSuggestion {
    QString placeId;
    QString description;    // the whole address on one line
    QString mainText;       // the row's title
    QString secondaryText;  // the row's subtitle
};

struct AddressDetails {
    std::optional<QString> formattedAddress;
    std::optional<QString> street;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> country;
    std::optional<QString> postalCode;
    std::optional<double> latitude;
    std::optional<double> longitude;
};

// The maps service behind the address field (the geocoding data source in the app). Each call answers
// once through `done` or `failed`; an answer after the field gave up on the request is ignored.
struct AddressLookup {
    std::function<void(const QString& input, std::function<void(QList<AddressSuggestion>)> done,
                       std::function<void(QString error)> failed)>
        suggestions;
    std::function<void(const QString& placeId, std::function<void(std::optional<AddressDetails>)> done,
                       std::function<void(QString error)> failed)>
        placeDetails;
    // Fills in a postal code where one can be found; absent: the details stay as they are.
    std::function<AddressDetails(const AddressDetails&)> enrichWithPostalCode;
};

}  // namespace hm
