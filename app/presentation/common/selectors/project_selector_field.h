#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/state/async_value.h"
#include "data/models/project/project.h"
#include "presentation/common/forms/search_entry.h"

namespace hm {

class SearchableDropdownField;

// Where the job selector gets its data: the first page of the job search (optionally one client's jobs;
// an empty query lists the first page) and one job's detail. Each publishes its state as it changes.
struct ProjectSelectorSource {
    using ProjectsState = state::AsyncValue<QList<Project>>;
    using ProjectState = state::AsyncValue<Project>;
    std::function<void(const std::optional<QString>& clientId, const QString& query,
                       std::function<void(ProjectsState)> publish)>
        searchProjects;
    std::function<void(const QString& projectId, std::function<void(ProjectState)> publish)> loadProject;
};

struct ProjectSelectorOptions {
    std::optional<QString> projectId;
    std::optional<QString> projectName;  // the chosen job's label as the caller knows it
    std::function<void(const std::optional<Project>&)> onChanged;
    std::optional<QString> label;  // "Job (Optional)" when none
    QString helperText;
    std::optional<QString> clientId;  // only this client's jobs are searched
};

// The field that links a record to a job: searches the jobs in the search sheet (never offering cancelled
// or lost ones) and shows the chosen job's label, loading it when the caller knows only the id.
class ProjectSelectorField : public QWidget {
    Q_OBJECT
public:
    ProjectSelectorField(ProjectSelectorOptions options, ProjectSelectorSource source,
                         QWidget* parent = nullptr);

    // The caller's new choice, as after a rebuild.
    void setSelection(std::optional<QString> projectId, std::optional<QString> projectName);
    std::optional<QString> displayName() const { return heldName_; }
    SearchableDropdownField* picker() const { return picker_; }

    // Whether a job may be offered at all: not cancelled, and not in the cancelled or lost stage.
    static bool isOffered(const Project& project);

private:
    void resolveNameIfNeeded();
    void loadItems(const QString& query, std::function<void(SearchState)> publish);
    void choose(const std::any& value);
    void showName(std::optional<QString> name);

    ProjectSelectorOptions options_;
    ProjectSelectorSource source_;
    SearchableDropdownField* picker_;
    std::optional<QString> heldName_;
};

}  // namespace hm
