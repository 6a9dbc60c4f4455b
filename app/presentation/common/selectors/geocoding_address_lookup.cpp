#include "presentation/common/selectors/geocoding_address_lookup.h"

#include <QCoro/QCoroTask>

#include "core/state/provider_container.h"
#include "data/datasources/geocoding_datasource.h"

namespace hm {
namespace {

// Runs one maps request and answers the field through exactly one of its two callbacks.
template <class T>
QCoro::Task<void> deliverGeocodingAnswer(QCoro::Task<T> task, std::function<void(T)> done,
                                         std::function<void(QString)> failed) {
    try {
        T value = co_await std::move(task);
        done(std::move(value));
    } catch (const std::exception& error) {
        failed(QString::fromUtf8(error.what()));
    }
}

}  // namespace

AddressLookup geocodingAddressLookup(state::ProviderContainer& container) {
    std::shared_ptr<GeocodingDataSource> geo = container.read(geocodingDataSourceProvider());
    AddressLookup lookup;
    lookup.suggestions = [geo](const QString& input, std::function<void(QList<AddressSuggestion>)> done,
                               std::function<void(QString)> failed) {
        deliverGeocodingAnswer<QList<AddressSuggestion>>(geo->getAutocompleteSuggestions(input),
                                                         std::move(done), std::move(failed));
    };
    lookup.placeDetails = [geo](const QString& placeId,
                                std::function<void(std::optional<AddressDetails>)> done,
                                std::function<void(QString)> failed) {
        deliverGeocodingAnswer<std::optional<AddressDetails>>(geo->getPlaceDetails(placeId), std::move(done),
                                                              std::move(failed));
    };
    return lookup;
}

}  // namespace hm
