#pragma once

#include <QDateTime>
#include <QFrame>
#include <optional>

namespace hm {

// The framed "QuickBooks Sync Status" row of detail headers, or a "Syncing..." chip while the caller syncs.
// The sync action itself belongs to the caller.
class QuickBooksSyncRow : public QFrame {
public:
    QuickBooksSyncRow(std::optional<QString> syncStatus, std::optional<QDateTime> lastSyncedAt,
                      bool isSyncing, QWidget* parent = nullptr);
};

}  // namespace hm
