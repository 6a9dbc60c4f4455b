#include "data/datasources/geocoding_datasource.h"

#include "core/log/debug_console.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"

namespace hm {
namespace {

// The payload of answers that may come in the success envelope: "data" (the whole answer when "data" is
// missing or null) when the answer says "success", else the answer itself.
Json envelopeE(const HttpResponse& response) {
    const Json& body = answers::body(response);
    if (!ResponseEnvelope::find(body, "success")) return body;
    return ResponseEnvelope::dataOrBody(body);
}

// `key` of the payload read by T::fromJson, or none when it is missing or null.
template <class T>
std::optional<T> optionalUnder(const Json& payload, const char* key) {
    const Json* value = ResponseEnvelope::find(payload, key);
    if (!value || value->is_null()) return std::nullopt;
    return T::fromJson(*value);
}

// "data" (the whole answer when missing or null), then its `key` list; missing gives an empty list.
template <class T>
QList<T> listUnderData(const HttpResponse& response, const char* key) {
    const Json payload = ResponseEnvelope::dataOrBody(answers::body(response));
    return BaseDataSource::convertAll<T>(ResponseEnvelope::list(ResponseEnvelope::find(payload, key)));
}

#ifndef NDEBUG
QString queryText(const QueryParameters& query) {
    QStringList parts;
    for (const auto& [key, value] : query) parts.append(key + QStringLiteral(": ") + value);
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}
#endif

}  // namespace

GeocodingDataSource::GeocodingDataSource(std::shared_ptr<ApiClient> client, TokenMaker makeToken)
    : BaseDataSource(std::move(client))
    , makeToken_(makeToken ? std::move(makeToken) : TokenMaker(&newClientToken)) {}

QString GeocodingDataSource::sessionToken() {
    if (!sessionToken_) sessionToken_ = makeToken_();
    return *sessionToken_;
}

QCoro::Task<QList<AddressSuggestion>> GeocodingDataSource::getAutocompleteSuggestions(QString input) {
    if (input.size() < 3) co_return QList<AddressSuggestion>{};
    QueryParameters query = QueryBuilder()
                                .add(QStringLiteral("input"), input)
                                .add(QStringLiteral("session_token"), sessionToken());
#ifndef NDEBUG
    debugPrint(QStringLiteral("🔍 Autocomplete request: ") + queryText(query));
#endif
    auto call = get(QStringLiteral("/geocoding/autocomplete"), std::move(query));
    const HttpResponse response = co_await std::move(call);
    QList<AddressSuggestion> suggestions = listUnderData<AddressSuggestion>(response, "suggestions");
#ifndef NDEBUG
    debugPrint(QStringLiteral("🔍 Parsed %1 suggestions").arg(suggestions.size()));
#endif
    co_return suggestions;
}

QCoro::Task<std::optional<AddressDetails>> GeocodingDataSource::getPlaceDetails(QString placeId) {
    QueryParameters query = QueryBuilder()
                                .add(QStringLiteral("place_id"), placeId)
                                .add(QStringLiteral("session_token"), sessionToken());
    auto call = get(QStringLiteral("/geocoding/place-details"), std::move(query));
    const HttpResponse response = co_await std::move(call);
    const Json payload = envelopeE(response);
    const Json* place = ResponseEnvelope::find(payload, "place");
    if (!place || place->is_null()) co_return std::nullopt;
    // The search session ends with the place it found.
    sessionToken_.reset();
    co_return AddressDetails::fromJson(*place);
}

QCoro::Task<std::optional<AddressDetails>> GeocodingDataSource::reverseGeocode(double latitude,
                                                                               double longitude) const {
    auto call = post(QStringLiteral("/geocoding/reverse"),
                     BodyBuilder().set("latitude", latitude).set("longitude", longitude).build());
    const HttpResponse response = co_await std::move(call);
    co_return optionalUnder<AddressDetails>(envelopeE(response), "address");
}

QCoro::Task<AddressDetails> GeocodingDataSource::enrichWithPostalCode(AddressDetails address) const {
    if (!address.hasPostalCode()) {
        if (auto code = address.resolvedPostalCode()) address = address.copyWith(std::nullopt, code);
    }
    if (address.hasPostalCode() || !address.latitude || !address.longitude) co_return address;
    try {
        auto lookup = reverseGeocode(*address.latitude, *address.longitude);
        const std::optional<AddressDetails> reversed = co_await std::move(lookup);
        if (reversed) {
            const auto code = reversed->resolvedPostalCode();
            if (code && !code->isEmpty()) co_return address.copyWith(std::nullopt, code);
        }
    } catch (...) {
        // The address stays usable without a postal code.
    }
    co_return address;
}

QCoro::Task<QList<BusinessCandidate>> GeocodingDataSource::searchBusiness(QString name) const {
    if (name.size() < 2) co_return QList<BusinessCandidate>{};
    QueryParameters query = QueryBuilder().add(QStringLiteral("name"), name);
#ifndef NDEBUG
    debugPrint(QStringLiteral("🔍 Business search request: ") + queryText(query));
#endif
    auto call = get(QStringLiteral("/geocoding/business-search"), std::move(query));
    const HttpResponse response = co_await std::move(call);
    co_return listUnderData<BusinessCandidate>(response, "candidates");
}

QCoro::Task<std::optional<RouteDirections>> GeocodingDataSource::getDirections(
    double originLatitude, double originLongitude, double destinationLatitude,
    double destinationLongitude) const {
    QueryBuilder query;
    query.add(QStringLiteral("origin_latitude"), originLatitude)
        .add(QStringLiteral("origin_longitude"), originLongitude)
        .add(QStringLiteral("destination_latitude"), destinationLatitude)
        .add(QStringLiteral("destination_longitude"), destinationLongitude);
    auto call = get(QStringLiteral("/geocoding/directions"), query);
    const HttpResponse response = co_await std::move(call);
    co_return optionalUnder<RouteDirections>(envelopeE(response), "route");
}

QCoro::Task<std::optional<GeocodingCoordinates>> GeocodingDataSource::geocodeAddress(QString address) const {
    auto call = post(QStringLiteral("/geocoding/geocode"), BodyBuilder().set("address", address).build());
    const HttpResponse response = co_await std::move(call);
    co_return optionalUnder<GeocodingCoordinates>(envelopeE(response), "coordinates");
}

const state::Provider<std::shared_ptr<GeocodingDataSource>>& geocodingDataSourceProvider() {
    static const state::Provider<std::shared_ptr<GeocodingDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<GeocodingDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
