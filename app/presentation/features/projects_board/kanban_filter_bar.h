#pragma once

#include <QFrame>
#include <memory>
#include <vector>

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The board's filter bar: job types (when the company has any), priorities, overdue only, cancelled
// stages, the sort key with its direction, and "Clear Filters" while any filter is set. Every chip writes
// the board filters at once; the bar redraws from them.
class KanbanFilterBar : public QFrame {
public:
    explicit KanbanFilterBar(state::ProviderContainer& container, QWidget* parent = nullptr);
    ~KanbanFilterBar() override;

    void rebuild();

private:
    state::ProviderContainer& container_;
    QVBoxLayout* rows_;
    QWidget* content_ = nullptr;
    std::vector<std::unique_ptr<state::ProviderSubscription>> watches_;
};

}  // namespace hm
