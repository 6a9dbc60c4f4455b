#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QVBoxLayout;

namespace hm {

struct ProjectPhase;
namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// What the picker reports: a fresh area list and the phase id.
struct AreaPhaseChoice {
    QStringList areaIds;
    std::optional<QString> phaseId;
    bool operator==(const AreaPhaseChoice&) const = default;
};

// Choosing a phase adds its areas of this job (deselecting removes them); choosing an area leaves the
// phase as it was.
AreaPhaseChoice chooseActivityPhase(const AreaPhaseChoice& current, const ProjectPhase& phase,
                                    const QStringList& jobAreaIds, bool selected);
AreaPhaseChoice chooseActivityArea(const AreaPhaseChoice& current, const QString& areaId, bool selected);

// The chips of a job's phases and measured areas with which an activity covers only part of the job. It
// holds no choice of its own: the owner passes it in and stores what comes back.
class ActivityAreaPhasePicker : public QWidget {
    Q_OBJECT
public:
    ActivityAreaPhasePicker(state::ProviderContainer& container, std::optional<QString> projectId,
                            AreaPhaseChoice choice, std::function<void(const AreaPhaseChoice&)> changed,
                            QWidget* parent = nullptr);

    void setChoice(AreaPhaseChoice choice);

private:
    void rebuild();

    state::ProviderContainer& container_;
    std::optional<QString> projectId_;
    AreaPhaseChoice choice_;
    std::function<void(const AreaPhaseChoice&)> changed_;
    QVBoxLayout* column_ = nullptr;
    QWidget* content_ = nullptr;
};

}  // namespace hm
