#pragma once

#include <QList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "data/models/project/project_summary.h"
#include "presentation/features/project_detail/project_detail_actions.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderSubscription;
}

// The warnings worth showing: not met, or met by a user's override.
std::vector<StageWarning> shownStageWarnings(const std::vector<StageWarning>& warnings);

// The requirements of the job's next stage that are not met (or were overridden), each with the step that
// fulfils it and a menu to override it or take the override back. Given no summary it watches the job's
// summary itself; it takes no space when nothing is left to show.
class StageWarningsBanner : public QWidget {
public:
    StageWarningsBanner(ProjectActionScope scope, std::optional<ProjectSummary> summary,
                        std::function<void(const QString&)> switchTab, QWidget* parent = nullptr);
    ~StageWarningsBanner() override;

    int tileCount() const { return tiles_; }
    // Runs a warning's step as its button does.
    void runAction(const QString& action);
    // Sends an override ("completed", "no_scheduling", or "undo" for none) as the tile's menu does.
    void overrideRequirement(const StageWarning& warning, const QString& value);

private:
    void render(const std::vector<StageWarning>& warnings);
    QWidget* tile(const StageWarning& warning);

    ProjectActionScope scope_;
    std::function<void(const QString&)> switchTab_;
    std::unique_ptr<state::ProviderSubscription> watch_;
    QVBoxLayout* column_;
    int tiles_ = 0;
};

}  // namespace hm
