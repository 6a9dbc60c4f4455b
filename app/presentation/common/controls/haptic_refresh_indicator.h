#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

class QAbstractScrollArea;

namespace hm {

class AppLoader;

// Pull to refresh for a list: scrolling further up while the list is at its top shows the indicator;
// a medium haptic tap, then the refresh runs and the indicator stays until it has finished.
class HapticRefreshIndicator : public QWidget {
public:
    using Refresh = std::function<QCoro::Task<void>()>;

    HapticRefreshIndicator(QAbstractScrollArea* list, Refresh onRefresh, QWidget* parent = nullptr);

    bool isRefreshing() const { return refreshing_; }
    // What a pull past the top does (also the wheel's path).
    QCoro::Task<void> refresh();

    static constexpr int kPullThreshold = 120;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractScrollArea* list_;
    Refresh onRefresh_;
    QWidget* indicator_;
    bool refreshing_ = false;
    int pulled_ = 0;
};

}  // namespace hm
