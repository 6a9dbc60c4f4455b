#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>
#include <optional>

#include "presentation/features/project_phases/phase_plan.h"

class QPushButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// Splits a job into phases, or adds phases to a job that has some. The job stays one job; each phase gets
// its own board card and bills on its own.
class SplitPhasesDialog : public QDialog {
public:
    SplitPhasesDialog(state::ProviderContainer& container, const Project& project, QWidget* parent);

    // True when phases were created; none when the dialog was left.
    static QCoro::Task<std::optional<bool>> show(state::ProviderContainer& container, QWidget* context,
                                                 Project project);

    QCoro::Task<> submit();
    const SplitPhasesPlan& plan() const { return plan_; }
    void addDraft();
    void removeDraft(int index);
    void setDraftName(int index, const QString& name);
    void setAreaChecked(int index, const QString& areaId, bool checked);

private:
    void render();
    QWidget* draftRow(int index);
    void refreshButtons();

    state::ProviderContainer& container_;
    QString projectId_;
    SplitPhasesPlan plan_;
    QVBoxLayout* drafts_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* submit_ = nullptr;
    bool submitting_ = false;
};

}  // namespace hm
