#include "core/offline/offline_mode_notifier.h"

#include <QTimer>
#include <exception>

#include "core/log/debug_console.h"
#include "core/network/network_client_provider.h"
#include "core/offline/connectivity_notifier.h"
#include "core/offline/local_cache_service.h"
#include "core/offline/offline_sync_service.h"

namespace hm {

const state::NotifierProvider<OfflineModeNotifier> offlineModeProvider(state::ProviderOptions{
    QStringLiteral("offlineModeProvider")});

const state::Provider<std::shared_ptr<LocalCacheService>> localCacheServiceProvider(
    [](state::Ref&) { return std::make_shared<LocalCacheService>(); },
    state::ProviderOptions{QStringLiteral("localCacheServiceProvider")});

OfflineModeState OfflineModeState::copyWith(std::optional<bool> online, std::optional<int> pending,
                                            std::optional<SyncStatus> status,
                                            std::optional<QDateTime> lastSync) const {
    OfflineModeState next = *this;
    if (online) next.isOnline = *online;
    if (pending) next.pendingOperations = *pending;
    if (status) next.syncStatus = *status;
    if (lastSync) next.lastSyncTime = lastSync;
    return next;
}

OfflineModeState OfflineModeNotifier::build(state::Ref& ref) {
    auto alive = std::make_shared<bool>(true);
    ref.onDispose([alive] { *alive = false; });
    QTimer::singleShot(0, [this, alive] {
        if (*alive) initialize(alive);
    });
    return OfflineModeState{};
}

void OfflineModeNotifier::initialize(const std::shared_ptr<bool>& alive) {
    state::Ref& ref = this->ref();
    ref.listen(connectivityProvider, [this](const ConnectivityState& connectivity) {
        setState(state().copyWith(connectivity.isOnline));
    });

    // With the switch off the engine never reports, so only connectivity moves the banner.
    const auto engine = ref.read(offlineSyncServiceProvider());
    if (auto* service = dynamic_cast<OfflineSyncService*>(engine.get())) {
        const auto statuses = QObject::connect(
            service, &OfflineSyncService::syncStatusChanged,
            [this](SyncStatus status) { setState(state().copyWith(std::nullopt, std::nullopt, status)); });
        auto countPending = [this, service] {
            try {
                setState(state().copyWith(std::nullopt, service->getPendingCount()));
            } catch (const std::exception& error) {
                debugPrint(QStringLiteral("offline: pending count failed: ") +
                           QString::fromUtf8(error.what()));
            }
        };
        const auto ticks = QObject::connect(service, &OfflineSyncService::changed, countPending);
        ref.onDispose([statuses, ticks] {
            QObject::disconnect(statuses);
            QObject::disconnect(ticks);
        });
        countPending();
    }

    try {
        setState(state().copyWith(ref.read(connectivityProvider).isOnline));
    } catch (...) {
        // The connectivity state is only a hint here; its own listener keeps trying.
    }

    const auto cache = ref.read(localCacheServiceProvider);
    QTimer::singleShot(0, [this, alive, cache] {
        if (!*alive) return;
        try {
            cache->initialize();
            if (const auto lastSync = cache->getLastSyncTime())
                setState(state().copyWith(std::nullopt, std::nullopt, std::nullopt, lastSync));
        } catch (const std::exception&) {
            // Already logged by the cache; the banner simply shows no last sync.
        }
    });
}

}  // namespace hm
