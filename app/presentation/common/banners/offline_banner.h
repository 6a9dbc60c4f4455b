#pragma once

#include <QFrame>
#include <functional>

namespace hm {

enum class SyncStatus { idle, syncing, partial, error };

struct OfflineBannerState {
    bool fieldModeEnabled = false;  // field offline mode shows its own sync banner instead
    bool isOnline = true;
    int pendingOperations = 0;
    SyncStatus syncStatus = SyncStatus::idle;
};

// The strip above every page while the connection is lost or the offline queue is sent or stuck. Online
// and idle it takes no space.
class OfflineBanner : public QFrame {
public:
    explicit OfflineBanner(QWidget* parent = nullptr);
    void setState(const OfflineBannerState& state);
    // The field sync banner of field offline mode, built by that area.
    std::function<QWidget*(QWidget* parent)> fieldSyncBanner;

    QString titleText() const;
    QString subtitleText() const;
    QColor background() const { return background_; }

private:
    void rebuild();
    OfflineBannerState state_;
    QColor background_;
};

}  // namespace hm
