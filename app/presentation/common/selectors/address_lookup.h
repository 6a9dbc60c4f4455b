#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "data/models/scheduling/geocoding_records.h"

namespace hm {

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
