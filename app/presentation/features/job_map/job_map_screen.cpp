#include "presentation/features/job_map/job_map_screen.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/models/project/project_extensions.h"
#include "data/state/crm/job_board_state.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/job_map/job_map_info_panel.h"
#include "presentation/features/job_map/job_map_layout.h"
#include "presentation/features/job_map/job_map_project_strip.h"
#include "presentation/features/job_map/job_map_stage_filter_bar.h"
#include "presentation/features/job_map/job_map_summary_chip.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

JobMapScreen::JobMapScreen(state::ProviderContainer& container, std::function<void(const QString&)> push,
                           std::optional<TileLayer> layer, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , push_(std::move(push))
    , layer_(std::move(layer))
    , selected_(JobMapLayout::activeStages()) {
    setObjectName(QStringLiteral("JobMapScreen"));
    const AppLocalizations& t = uiTexts();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(20, 12, 12, 4);
    auto* title = new QLabel(t.jobMap(), this);
    styleLabel(title, TextRole::titleLarge, {}, 600);
    bar->addWidget(title);
    bar->addStretch(1);
    auto* reload = new QToolButton(this);
    reload->setObjectName(QStringLiteral("jobMapRefresh"));
    reload->setAutoRaise(true);
    reload->setIcon(glyphIcon(Glyph::refresh, 22, hmColors(this)[u"ink"]));
    reload->setIconSize(QSize(22, 22));
    reload->setToolTip(t.refresh());
    connect(reload, &QToolButton::clicked, this, &JobMapScreen::refresh);
    bar->addWidget(reload);
    outer->addLayout(bar);
    barHost_ = new QVBoxLayout;
    barHost_->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(barHost_);
    bodyHost_ = new QVBoxLayout;
    bodyHost_->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(bodyHost_, 1);
    listWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(allProjectsProvider, [this](const auto&) { render(); }));
    render();
}

JobMapScreen::~JobMapScreen() {
    if (listWatch_) listWatch_->close();
}

void JobMapScreen::refresh() {
    container_.invalidate(allProjectsProvider);
}

void JobMapScreen::setSelectedStages(QList<ProjectStage> stages) {
    selected_ = std::move(stages);
    render();
}

void JobMapScreen::pick(std::optional<QString> projectId) {
    pickedId_ = std::move(projectId);
    fillOverlays();
}

void JobMapScreen::open(const QString& id) {
    if (push_) push_(QStringLiteral("/projects/detail/") + id);
}

std::optional<Project> JobMapScreen::shownPanelProject() const {
    if (!pickedId_ || placed_.isEmpty()) return std::nullopt;
    for (const Project& project : placed_)
        if (project.id == *pickedId_) return project;
    // The picked job left the map (its stage was filtered out): the panel falls back to the first pin.
    return placed_.first();
}

void JobMapScreen::render() {
    const AppLocalizations& t = uiTexts();
    const state::AsyncValue<QList<Project>> value = container_.read(allProjectsProvider);
    const bool loaded = value.hasValue() && !value.isLoading() && !value.hasError();
    if (filterBar_) {
        filterBar_->hide();
        filterBar_->deleteLater();
    }
    placed_.clear();
    withoutLocation_ = 0;
    if (loaded) {
        const JobMapPlacement placement = JobMapLayout::place(value.value(), selected_);
        placed_ = placement.placed;
        withoutLocation_ = placement.withoutLocation;
        QPointer<JobMapScreen> self(this);
        filterBar_ = new JobMapStageFilterBar(JobMapLayout::activeStages(), selected_,
                                              [self](QList<ProjectStage> stages) {
                                                  // The bar that calls is rebuilt by the change.
                                                  QTimer::singleShot(0, self, [self, stages] {
                                                      if (self) self->setSelectedStages(stages);
                                                  });
                                              });
        barHost_->addWidget(filterBar_);
    }
    if (loaded && !placed_.isEmpty() && map_) {
        // The camera stays where the user left it; only the pins and the overlays follow the filter.
        fillOverlays();
        return;
    }
    QWidget* next = nullptr;
    // The old body (and its map) goes; a new map starts from the placed jobs' own camera.
    map_ = nullptr;
    if (loaded && !placed_.isEmpty()) {
        next = buildMapArea();
    } else if (loaded) {
        EmptyStateOptions options;
        options.icon = Glyph::map;
        options.title = t.noProjectsOnMap();
        options.message = t.noProjectsOnMapDescription();
        next = new EmptyState(std::move(options));
        next->setObjectName(QStringLiteral("jobMapEmpty"));
    } else if (value.hasError() && !value.isLoading()) {
        ErrorStateOptions options;
        options.message = friendlyErrorMessage(value.error());
        options.onRetry = [this] { refresh(); };
        next = new ErrorState(std::move(options));
    } else {
        next = new QWidget;
        auto* layout = new QVBoxLayout(next);
        layout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    }
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    body_ = next;
    bodyHost_->addWidget(body_);
    body_->show();
}

QWidget* JobMapScreen::buildMapArea() {
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("jobMapArea"));
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    UniversalMapOptions options;
    const GeoPoint centre = JobMapLayout::centre(placed_);
    options.latitude = centre.latitude;
    options.longitude = centre.longitude;
    options.zoom = JobMapLayout::startingZoom(placed_);
    options.maxZoom = 18;
    options.showZoomControls = true;
    options.interactive = true;
    options.scrollWheelZoom = true;
    options.layer = layer_;
    map_ = new UniversalMap(std::move(options), area);
    map_->setObjectName(QStringLiteral("jobMap"));
    grid->addWidget(map_, 0, 0);
    fillOverlays();
    return area;
}

void JobMapScreen::fillOverlays() {
    if (!map_) return;
    QList<MapMarkerData> markers;
    QPointer<JobMapScreen> self(this);
    for (const Project& project : placed_) {
        MapMarkerData marker;
        marker.id = project.id;
        marker.latitude = *project.latitude;
        marker.longitude = *project.longitude;
        marker.label = projectName(project);
        marker.color = QColor::fromRgba(stageColor(project.stage));
        marker.opacity = 1.0;
        const QString id = project.id;
        // The markers are replaced when the pick redraws the overlays: act once the tap has returned.
        marker.onTap = [self, id] {
            QTimer::singleShot(0, self, [self, id] {
                if (self) self->pick(id);
            });
        };
        markers << marker;
    }
    map_->setMarkers(markers);

    auto* grid = qobject_cast<QGridLayout*>(map_->parentWidget()->layout());
    for (QPointer<QWidget>* overlay : {&chip_, &bottom_}) {
        if (*overlay) {
            (*overlay)->hide();
            (*overlay)->deleteLater();
        }
    }
    panel_ = nullptr;
    auto* chipHost = new QWidget(map_->parentWidget());
    auto* chipLayout = new QVBoxLayout(chipHost);
    chipLayout->setContentsMargins(12, 12, 12, 12);
    chipLayout->addWidget(new JobMapSummaryChip(int(placed_.size()), withoutLocation_, chipHost));
    chip_ = chipHost;
    grid->addWidget(chip_, 0, 0, Qt::AlignTop | Qt::AlignLeft);

    if (const std::optional<Project> shown = shownPanelProject()) {
        auto* host = new QWidget(map_->parentWidget());
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(12, 12, 12, 16);
        const QString id = shown->id;
        panel_ = new JobMapInfoPanel(
            *shown,
            [self] {
                QTimer::singleShot(0, self, [self] {
                    if (self) self->pick(std::nullopt);
                });
            },
            [self, id] {
                if (self) self->open(id);
            },
            host);
        layout->addWidget(panel_);
        bottom_ = host;
    } else {
        bottom_ = new JobMapProjectStrip(
            placed_,
            [self](const Project& project) {
                if (self) self->open(project.id);
            },
            [self](const Project& project) {
                const QString id = project.id;
                QTimer::singleShot(0, self, [self, id] {
                    if (self) self->pick(id);
                });
            },
            map_->parentWidget());
    }
    grid->addWidget(bottom_, 0, 0, Qt::AlignBottom);
    chip_->show();
    bottom_->show();
    chip_->raise();
    bottom_->raise();
}

}  // namespace hm
