#include "presentation/features/location_tracking/team_locations_state.h"

#include <functional>
#include <memory>

#include "core/async/poller.h"
#include "core/log/debug_console.h"
#include "core/state/error_text.h"
#include "core/state/ref.h"
#include "data/datasources/location_tracking_datasource.h"
#include "data/state/auth/auth_notifier.h"

namespace hm {
namespace {

QCoro::Task<Poller::Answer> pollTeamLocations(std::shared_ptr<LocationTrackingDataSource> source,
                                              std::function<void(QList<TeamMemberLocation>)> publish) {
    QList<TeamMemberLocation> list;
    std::exception_ptr failure;
    try {
        auto call = source->getTeamLocations();
        list = co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        debugPrint(QStringLiteral("📍 Error polling team locations: ") + state::errorMessageOf(failure));
        co_return Poller::Answer{false, {}};
    }
    co_return Poller::Answer{true, [publish, list] { publish(list); }};
}

}  // namespace

QCoro::Task<QList<TeamMemberLocation>> TeamLocations::build(state::Ref& ref) {
    const auto session = ref.watch(authProvider);
    if (session.status != AuthStatus::authenticated) co_return QList<TeamMemberLocation>();
    const std::shared_ptr<LocationTrackingDataSource> source =
        ref.watch(locationTrackingDataSourceProvider());
    // The poll belongs to this build: a refresh, a retry or a new session starts another.
    auto alive = std::make_shared<bool>(true);
    auto publish = [this, alive](QList<TeamMemberLocation> list) {
        if (*alive) setData(std::move(list));
    };
    auto* poller =
        new Poller([source, publish] { return pollTeamLocations(source, publish); },
                   Poller::Options{QStringLiteral("teamLocations"), kPollInterval, kPollInterval, false});
    poller->addWatcher();
    ref.onDispose([poller, alive] {
        *alive = false;
        poller->deleteLater();
    });
    const quint64 stamp = poller->issue();
    auto first = source->getTeamLocations();
    QList<TeamMemberLocation> list = co_await std::move(first);
    if (ref.isActive()) poller->accept(stamp);
    co_return list;
}

const state::AsyncNotifierProvider<TeamLocations> teamLocationsProvider(state::ProviderOptions{
    QStringLiteral("teamLocationsProvider"), true});

}  // namespace hm
