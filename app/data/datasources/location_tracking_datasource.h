#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/team_member_location.h"

namespace hm {

// The signed-in user's live position and the last known positions of the company's members.
class LocationTrackingDataSource : public BaseDataSource {
public:
    explicit LocationTrackingDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<void> updateLocation(double latitude, double longitude, double accuracy, double speed,
                                     std::optional<double> heading) const;
    QCoro::Task<void> stopSharing() const;
    // One malformed member fails the whole read.
    QCoro::Task<QList<TeamMemberLocation>> getTeamLocations() const;
};

const state::Provider<std::shared_ptr<LocationTrackingDataSource>>& locationTrackingDataSourceProvider();

}  // namespace hm
