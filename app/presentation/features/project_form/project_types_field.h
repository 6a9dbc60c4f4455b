#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/models/project/project_type.h"
#include "presentation/features/project_form/project_type_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

class WrapLayout;

struct ProjectTypesFieldOptions {
    std::vector<ProjectType> selectedTypes;
    std::function<void(const std::vector<ProjectType>&)> onSelectionChanged;
    std::optional<QString> errorText;
    std::optional<QString> initialCustomTypeName;
    std::function<void(const std::optional<QString>&)> onCustomTypeNameChanged;
    // The dialogs, for tests; the real ones by default.
    std::function<QCoro::Task<std::optional<ProjectTypeLook>>(QWidget*, ProjectTypeLook, bool)> customize;
    std::function<QCoro::Task<bool>(QWidget*, ProjectType)> confirmDelete;
};

// The job-type picker: the company's types as chips picked in order, a new type created on the spot, or a
// name used for this job only. The company's own types are edited, deleted and reordered from here.
class ProjectTypesField : public QWidget {
public:
    ProjectTypesField(state::ProviderContainer& container, ProjectTypesFieldOptions options,
                      QWidget* parent = nullptr);
    ~ProjectTypesField() override;

    void setErrorText(const std::optional<QString>& text);
    const std::vector<ProjectType>& selectedTypes() const { return selected_; }
    bool useOneTime() const { return useOneTime_; }
    void setUseOneTime(bool on);
    QLineEdit* nameBox() const { return name_; }
    QPushButton* addButton() const { return add_; }
    QToolButton* reorderButton() const { return reorder_; }
    QLabel* summary() const { return summary_; }
    QWidget* chipFor(const QString& typeId) const;

    void toggleType(const ProjectType& type);
    QCoro::Task<void> addCustomType();
    QCoro::Task<void> editType(ProjectType type);
    QCoro::Task<void> deleteType(ProjectType type);
    QCoro::Task<void> showReorderDialog();

private:
    void rebuildChips();
    void refreshSummary();
    void applyOneTimeName();
    void reportSelection();
    void setCreating(bool creating);
    void showMenu(const ProjectType& type, const QPoint& globalPos);

    state::ProviderContainer& container_;
    ProjectTypesFieldOptions options_;
    std::vector<ProjectType> selected_;
    bool useOneTime_ = false;
    bool creating_ = false;
    std::shared_ptr<state::ProviderSubscription> watch_;
    QToolButton* reorder_ = nullptr;
    QWidget* chipsHost_ = nullptr;
    WrapLayout* chips_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* add_ = nullptr;
    QCheckBox* oneTime_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* summary_ = nullptr;
};

}  // namespace hm
