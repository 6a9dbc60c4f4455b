#pragma once

#include <QList>
#include <QScrollArea>
#include <functional>

#include "data/models/project/project_enums.h"

class QAbstractButton;

namespace hm {

// The row of stage chips over the job map: "All" first, then one chip per stage in its colour. Every
// change hands the new set of shown stages to `onChanged`; the screen decides what is shown.
class JobMapStageFilterBar : public QScrollArea {
public:
    JobMapStageFilterBar(QList<ProjectStage> stages, QList<ProjectStage> selected,
                         std::function<void(QList<ProjectStage>)> onChanged, QWidget* parent = nullptr);

    QAbstractButton* allChip() const { return all_; }
    QAbstractButton* chipFor(ProjectStage stage) const;

private:
    QList<ProjectStage> stages_;
    QList<ProjectStage> selected_;
    std::function<void(QList<ProjectStage>)> onChanged_;
    QAbstractButton* all_ = nullptr;
    QList<QAbstractButton*> chips_;
};

}  // namespace hm
