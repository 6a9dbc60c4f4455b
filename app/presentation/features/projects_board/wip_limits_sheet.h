#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The work-in-progress sheet of the board: whether the board applies the stages' limits, and the way to
// the workflow designer where each stage's limit is set. The switch does not change any limit.
class WipLimitsSheet : public QDialog {
public:
    WipLimitsSheet(state::ProviderContainer& container, std::function<void(const QString&)> push,
                   QWidget* parent = nullptr);
    ~WipLimitsSheet() override;

    QCheckBox* enabledSwitch() const { return switch_; }

private:
    state::ProviderContainer& container_;
    QCheckBox* switch_;
    std::unique_ptr<state::ProviderSubscription> watch_;
};

}  // namespace hm
