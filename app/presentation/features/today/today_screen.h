#pragma once

#include <QWidget>
#include <functional>

#include "presentation/features/today/today_data.h"

class QScrollArea;
class QVBoxLayout;

namespace hm {

class HapticRefreshIndicator;
class TodayFeed;

namespace state {
class ProviderContainer;
}

// The home page: what needs the user now and what is on today. Every line leads to where the matter is
// handled. It holds nothing of its own: each drawing reads the state holders again.
class TodayScreen : public QWidget {
public:
    // Builds a card shown under the title for a user with a company (the getting-started checklist).
    using CardFactory = std::function<QWidget*(QWidget* parent)>;

    explicit TodayScreen(state::ProviderContainer& container, QWidget* parent = nullptr,
                         CardFactory topCard = {});
    // Without a state scope: the page of an empty day, nothing to read.
    explicit TodayScreen(QWidget* parent = nullptr);

    // Pull to refresh: asks the holders again and returns at once; the page redraws as the answers arrive.
    void refresh();
    const TodayData& data() const { return data_; }
    HapticRefreshIndicator* refreshIndicator() const { return indicator_; }

private:
    TodayScreen(state::ProviderContainer* container, QWidget* parent, CardFactory topCard);
    void redraw();
    void addActivities(QVBoxLayout* column);

    TodayFeed* feed_;
    CardFactory topCard_;
    TodayData data_;
    QScrollArea* scroll_;
    HapticRefreshIndicator* indicator_;
};

}  // namespace hm
