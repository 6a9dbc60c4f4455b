#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

#include "core/offline/sync_status.h"
#include "core/state/notifier_provider.h"
#include "core/state/provider.h"

namespace hm {

class LocalCacheService;

struct OfflineModeState {
    bool isOnline = true;
    int pendingOperations = 0;
    SyncStatus syncStatus = SyncStatus::idle;
    std::optional<QDateTime> lastSyncTime;

    OfflineModeState copyWith(std::optional<bool> online, std::optional<int> pending = std::nullopt,
                              std::optional<SyncStatus> status = std::nullopt,
                              std::optional<QDateTime> lastSync = std::nullopt) const;
    bool operator==(const OfflineModeState&) const = default;
};

// What the offline banner shows: connectivity, the offline engine's status and queue length, and the
// time of the last sync of the local cache. Each field follows whichever source reported it last.
class OfflineModeNotifier : public state::Notifier<OfflineModeState> {
public:
    OfflineModeState build(state::Ref& ref) override;

private:
    void initialize(const std::shared_ptr<bool>& alive);
};

extern const state::NotifierProvider<OfflineModeNotifier> offlineModeProvider;
// A new local cache service, initialised on its first initialize().
extern const state::Provider<std::shared_ptr<LocalCacheService>> localCacheServiceProvider;

}  // namespace hm
