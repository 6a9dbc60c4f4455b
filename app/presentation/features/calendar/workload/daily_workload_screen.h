#pragma once

#include <QDate>
#include <QWidget>
#include <utility>
#include <vector>

#include "core/utils/daily_workload.h"

class QLabel;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// One month of measured work: the period's totals and a card per day with work, each type's area against
// the company's daily target.
class DailyWorkloadScreen : public QWidget {
    Q_OBJECT
public:
    explicit DailyWorkloadScreen(state::ProviderContainer& container, QWidget* parent = nullptr);

    QDate monthStart() const { return monthStart_; }
    void shiftMonth(int months);
    // "loading", "error", "empty" or "days".
    QString shown() const { return shown_; }
    int dayCards() const { return dayCards_; }

private:
    void watchMonth();
    void render();
    QWidget* summaryCard(const std::vector<std::pair<QDate, DailyWorkload>>& days);

    state::ProviderContainer& container_;
    QDate monthStart_;
    state::Watcher* watcher_ = nullptr;
    QLabel* monthLabel_ = nullptr;
    QWidget* body_ = nullptr;
    QVBoxLayout* bodyHost_ = nullptr;
    QString shown_;
    int dayCards_ = 0;
};

}  // namespace hm
