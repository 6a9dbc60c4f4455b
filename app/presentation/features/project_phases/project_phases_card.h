#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

#include "data/models/project/project_phase.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The job page's "Phases" card: one row per phase with its stage, areas or pieces, square feet and total,
// each editable and removable. Takes no space while the job has no phases.
class ProjectPhasesCard : public QWidget {
    Q_OBJECT

public:
    ProjectPhasesCard(state::ProviderContainer& container, QString projectId, QWidget* parent = nullptr);

    QCoro::Task<> removePhase(ProjectPhase phase);
    // Tests answer the confirmation instead of a dialog.
    void setConfirm(std::function<QCoro::Task<bool>(QWidget*, QString name)> confirm) {
        confirm_ = std::move(confirm);
    }

public slots:
    void reload();

private:
    void render();

    state::ProviderContainer& container_;
    QString projectId_;
    QVBoxLayout* body_;
    state::Watcher* watcher_;
    std::function<QCoro::Task<bool>(QWidget*, QString name)> confirm_;
};

}  // namespace hm
