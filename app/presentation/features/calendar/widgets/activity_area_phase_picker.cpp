#include "presentation/features/calendar/widgets/activity_area_phase_picker.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/models/project/project.h"
#include "data/models/project/project_phase.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/project_phases_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QPushButton* areaPhaseChip(const QString& text, bool selected, QWidget* parent) {
    auto* chip = new QPushButton(text, parent);
    chip->setCheckable(true);
    chip->setChecked(selected);
    chip->setProperty("hmVariant", QStringLiteral("outlined"));
    return chip;
}

}  // namespace

AreaPhaseChoice chooseActivityPhase(const AreaPhaseChoice& current, const ProjectPhase& phase,
                                    const QStringList& jobAreaIds, bool selected) {
    QStringList phaseAreas;
    for (const QString& id : phase.areaIds)
        if (jobAreaIds.contains(id)) phaseAreas.append(id);
    AreaPhaseChoice next;
    next.areaIds = current.areaIds;
    if (selected) {
        for (const QString& id : phaseAreas)
            if (!next.areaIds.contains(id)) next.areaIds.append(id);
        next.phaseId = phase.id;
    } else {
        next.areaIds.removeIf([&phaseAreas](const QString& id) { return phaseAreas.contains(id); });
    }
    return next;
}

AreaPhaseChoice chooseActivityArea(const AreaPhaseChoice& current, const QString& areaId, bool selected) {
    AreaPhaseChoice next = current;
    if (selected)
        next.areaIds.append(areaId);
    else
        next.areaIds.removeAll(areaId);
    return next;
}

ActivityAreaPhasePicker::ActivityAreaPhasePicker(state::ProviderContainer& container,
                                                 std::optional<QString> projectId, AreaPhaseChoice choice,
                                                 std::function<void(const AreaPhaseChoice&)> changed,
                                                 QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , projectId_(std::move(projectId))
    , choice_(std::move(choice))
    , changed_(std::move(changed)) {
    setObjectName(QStringLiteral("activityAreaPhasePicker"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    if (!projectId_ || projectId_->isEmpty()) return;
    auto* watcher = new state::Watcher(this);
    auto changedData = [this](const auto&) { rebuild(); };
    watcher->watch(container_, projectDetailProvider(*projectId_), changedData, false);
    watcher->watch(container_, projectPhasesProvider(*projectId_), changedData, false);
    rebuild();
}

void ActivityAreaPhasePicker::setChoice(AreaPhaseChoice choice) {
    choice_ = std::move(choice);
    rebuild();
}

void ActivityAreaPhasePicker::rebuild() {
    if (content_) content_->deleteLater();
    content_ = nullptr;
    if (!projectId_ || projectId_->isEmpty()) return;
    QList<std::pair<QString, QString>> areas;  // id, name
    const auto job = container_.read(projectDetailProvider(*projectId_));
    if (job.hasValue() && !job.hasError() && job.value().jobAreas)
        for (const JobAreaSummary& area : job.value().jobAreas->areas)
            if (area.id && !area.id->isEmpty()) areas.append({*area.id, area.name});
    const auto loadedPhases = container_.read(projectPhasesProvider(*projectId_));
    const QList<ProjectPhase> phases =
        loadedPhases.hasValue() && !loadedPhases.hasError() ? loadedPhases.value() : QList<ProjectPhase>();
    if (areas.isEmpty() && phases.isEmpty()) return;
    QStringList jobAreaIds;
    for (const auto& area : areas) jobAreaIds.append(area.first);
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto section = [&](const QString& title) {
        auto* header = new QLabel(title, content_);
        styleLabel(header, TextRole::titleSmall);
        column->addWidget(header);
        auto* host = new QWidget(content_);
        auto* wrap = new WrapLayout(host, 8, 4);
        wrap->setContentsMargins(0, 0, 0, 0);
        column->addWidget(host);
        return std::make_pair(host, wrap);
    };
    if (!phases.isEmpty()) {
        auto [host, wrap] = section(uiText(&AppLocalizations::phasesTitle, "Phases"));
        for (const ProjectPhase& phase : phases) {
            auto* chip = areaPhaseChip(phase.name, choice_.phaseId == phase.id, host);
            connect(chip, &QPushButton::toggled, this, [this, phase, jobAreaIds](bool on) {
                if (changed_) changed_(chooseActivityPhase(choice_, phase, jobAreaIds, on));
            });
            wrap->addWidget(chip);
        }
    }
    if (!areas.isEmpty()) {
        auto [host, wrap] = section(uiText(&AppLocalizations::areasOptional, "Areas (optional)"));
        for (const auto& [id, name] : areas) {
            auto* chip = areaPhaseChip(name, choice_.areaIds.contains(id), host);
            const QString areaId = id;
            connect(chip, &QPushButton::toggled, this, [this, areaId](bool on) {
                if (changed_) changed_(chooseActivityArea(choice_, areaId, on));
            });
            wrap->addWidget(chip);
        }
    }
    column_->addWidget(content_);
}

}  // namespace hm
