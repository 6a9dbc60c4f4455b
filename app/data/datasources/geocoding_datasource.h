#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/crm/import_batch.h"
#include "data/models/scheduling/geocoding_records.h"
#include "data/models/scheduling/route_stop.h"

namespace hm {

// The application's one client of the backend's maps proxy under /geocoding. Keeps the autocomplete
// session token that ties the suggestions of one address search to the place lookup that ends it.
class GeocodingDataSource : public BaseDataSource {
public:
    using TokenMaker = std::function<QString()>;

    explicit GeocodingDataSource(std::shared_ptr<ApiClient> client, TokenMaker makeToken = {});

    // Fewer than 3 characters: an empty list, no request.
    QCoro::Task<QList<AddressSuggestion>> getAutocompleteSuggestions(QString input);
    // A returned place ends the search session.
    QCoro::Task<std::optional<AddressDetails>> getPlaceDetails(QString placeId);
    QCoro::Task<std::optional<AddressDetails>> reverseGeocode(double latitude, double longitude) const;
    // Fills a missing postal code from the formatted address, else from a reverse lookup of the
    // coordinates; a failing lookup leaves the address as it was.
    QCoro::Task<AddressDetails> enrichWithPostalCode(AddressDetails address) const;
    // Fewer than 2 characters: an empty list, no request.
    QCoro::Task<QList<BusinessCandidate>> searchBusiness(QString name) const;
    QCoro::Task<std::optional<RouteDirections>> getDirections(double originLatitude, double originLongitude,
                                                              double destinationLatitude,
                                                              double destinationLongitude) const;
    QCoro::Task<std::optional<GeocodingCoordinates>> geocodeAddress(QString address) const;

    // The current token; made and kept when none is held.
    QString sessionToken();

private:
    TokenMaker makeToken_;
    std::optional<QString> sessionToken_;
};

const state::Provider<std::shared_ptr<GeocodingDataSource>>& geocodingDataSourceProvider();

}  // namespace hm
