#include "data/datasources/location_tracking_datasource.h"

#include "core/log/debug_console.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"

namespace hm {

LocationTrackingDataSource::LocationTrackingDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<void> LocationTrackingDataSource::updateLocation(double latitude, double longitude,
                                                             double accuracy, double speed,
                                                             std::optional<double> heading) const {
    BodyBuilder body;
    body.set("latitude", latitude).set("longitude", longitude).set("accuracy", accuracy).set("speed", speed);
    body.opt("heading", heading);
    auto call = post(QStringLiteral("/locations/update"), body.build());
    return answers::nothingOf(std::move(call));
}

QCoro::Task<void> LocationTrackingDataSource::stopSharing() const {
    auto call = post(QStringLiteral("/locations/stop-sharing"));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<QList<TeamMemberLocation>> LocationTrackingDataSource::getTeamLocations() const {
    auto call = get(QStringLiteral("/locations/team"));
    const HttpResponse response = co_await std::move(call);
    const Json* data = ResponseEnvelope::find(ResponseEnvelope::body(response.data), "data");
    if (!data || !data->is_array()) ResponseEnvelope::typeFailure("data", "expected a list");
    QList<TeamMemberLocation> out;
    for (const Json& element : *data) {
        try {
            out.append(TeamMemberLocation::fromJson(element));
        } catch (const std::exception& error) {
#ifndef NDEBUG
            // Positions are customer data: shown to developers only.
            debugPrint(QStringLiteral("❌ Error parsing team location: ") + QString::fromUtf8(error.what()));
            debugPrint(QStringLiteral("📍 Raw data: ") + QString::fromStdString(element.dump()));
            debugPrint(QStringLiteral("📍 Stack: ") + QStringLiteral("(not available)"));
#endif
            throw;
        }
    }
    co_return out;
}

const state::Provider<std::shared_ptr<LocationTrackingDataSource>>& locationTrackingDataSourceProvider() {
    static const state::Provider<std::shared_ptr<LocationTrackingDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<LocationTrackingDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
