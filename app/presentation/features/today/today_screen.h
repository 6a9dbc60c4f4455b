#pragma once

#include <QWidget>
#include <functional>

#include "presentation/features/today/today_data.h"

class QVBoxLayout;

namespace hm {

// The home page: what needs the user now and what is on today. Every line leads to where the matter is
// handled.
class TodayScreen : public QWidget {
public:
    using Source = std::function<TodayData()>;
    // Builds a card shown under the title for a user with a company (the getting-started checklist).
    using CardFactory = std::function<QWidget*(QWidget* parent)>;

    explicit TodayScreen(Source source, QWidget* parent = nullptr, CardFactory topCard = {});

    // Reads the data again and redraws (pull to refresh, a state holder changed).
    void refresh();
    const TodayData& data() const { return data_; }

private:
    void rebuild();
    void addActivities(QVBoxLayout* column);

    Source source_;
    CardFactory topCard_;
    TodayData data_;
    QWidget* content_ = nullptr;
};

}  // namespace hm
