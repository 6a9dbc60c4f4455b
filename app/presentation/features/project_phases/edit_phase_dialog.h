#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QHash>
#include <QStringList>

#include "data/models/project/project.h"
#include "data/models/project/project_phase.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// Renames one phase of a job and chooses its areas; an area of another phase may be taken over.
class EditPhaseDialog : public QDialog {
public:
    EditPhaseDialog(state::ProviderContainer& container, const Project& project, ProjectPhase phase,
                    QWidget* parent);

    static QCoro::Task<> show(state::ProviderContainer& container, QWidget* context, ProjectPhase phase,
                              Project project);

    QCoro::Task<> save();
    QLineEdit* nameField() const { return name_; }
    void setAreaChecked(const QString& areaId, bool checked);

private:
    void render();

    state::ProviderContainer& container_;
    QString projectId_;
    ProjectPhase phase_;
    std::vector<JobAreaSummary> areas_;
    QHash<QString, QString> ownerByAreaId_;
    QStringList areaIds_;
    QLineEdit* name_;
    QVBoxLayout* areaList_;
    QPushButton* save_;
    QPushButton* cancel_;
    bool saving_ = false;
};

}  // namespace hm
