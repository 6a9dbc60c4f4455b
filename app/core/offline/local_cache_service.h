#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "core/storage/box_store.h"

namespace hm {

// The local lookup cache of the field crews' reference data. This build only reads and tidies it: expired
// search results are dropped, and the time of the last sync is read for the offline banner.
class LocalCacheService {
public:
    using BoxOpener = std::function<Box(const QString& name)>;

    // By default the boxes of the process-wide box store.
    explicit LocalCacheService(BoxOpener open = {});

    // Opens the boxes once. Another process holding the box files locked leaves the cache empty for the
    // run; any other failure reaches the caller.
    void initialize();
    void cleanExpiredEntries();
    std::optional<QDateTime> getLastSyncTime();

    bool isInitialized() const { return initialized_; }

private:
    BoxOpener open_;
    std::optional<Box> searchResults_;
    std::optional<Box> metadata_;
    bool initialized_ = false;
};

}  // namespace hm
