#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/project/project.h"
#include "presentation/common/maps/tile_layer.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/features/job_map/job_map_info_panel.h"
#include "presentation/features/job_map/job_map_stage_filter_bar.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// The company's working jobs as pins coloured by stage, with a stage filter, a count of the jobs shown
// and of those without a location, a strip of job cards and a panel for the picked job. The jobs are the
// board's cached list (its first 200).
class JobMapScreen : public QWidget {
public:
    // `push` opens a job's page; `layer` replaces the build's basemap (tests).
    JobMapScreen(state::ProviderContainer& container, std::function<void(const QString&)> push,
                 std::optional<TileLayer> layer = std::nullopt, QWidget* parent = nullptr);
    ~JobMapScreen() override;

    const QList<ProjectStage>& selectedStages() const { return selected_; }
    void setSelectedStages(QList<ProjectStage> stages);
    // Picks a job (its panel replaces the strip); none closes the panel.
    void pick(std::optional<QString> projectId);
    void refresh();

    UniversalMap* map() const { return map_; }
    JobMapStageFilterBar* filterBar() const { return filterBar_; }
    JobMapInfoPanel* infoPanel() const { return panel_; }
    // The job the panel shows: the picked one when it is placed, else the first placed job.
    std::optional<Project> shownPanelProject() const;

private:
    void render();
    QWidget* buildMapArea();
    void fillOverlays();
    void open(const QString& id);

    state::ProviderContainer& container_;
    std::function<void(const QString&)> push_;
    std::optional<TileLayer> layer_;
    QList<ProjectStage> selected_;
    std::optional<QString> pickedId_;
    QList<Project> placed_;
    int withoutLocation_ = 0;
    QVBoxLayout* barHost_;
    QVBoxLayout* bodyHost_;
    QPointer<QWidget> body_;
    QPointer<JobMapStageFilterBar> filterBar_;
    QPointer<UniversalMap> map_;
    QPointer<QWidget> chip_;
    QPointer<QWidget> bottom_;
    QPointer<JobMapInfoPanel> panel_;
    std::unique_ptr<state::ProviderSubscription> listWatch_;
};

}  // namespace hm
