#include "presentation/common/selectors/project_selector_field.h"

#include <QPointer>
#include <QVBoxLayout>

#include "data/models/project/project_extensions.h"
#include "presentation/common/forms/searchable_dropdown_field.h"
#include "presentation/common/selectors/project_list_tile.h"
#include "presentation/common/support/ui_text.h"

namespace hm {
namespace {

constexpr char16_t kFolderOutlined = 0xe2c7;  // folder_open

QString labelOf(const Project& project) {
    const AppLocalizations& l10n = uiTexts();
    ProjectTexts texts;
    texts.translateProjectType = [&l10n](const QString& name, bool isSystem) {
        return l10n.translateProjectType(name, isSystem);
    };
    return displayLabel(project, texts);
}

}  // namespace

bool ProjectSelectorField::isOffered(const Project& project) {
    return project.status != ProjectStatus::cancelled && project.stage != ProjectStage::cancelled &&
           project.stage != ProjectStage::lost;
}

ProjectSelectorField::ProjectSelectorField(ProjectSelectorOptions options, ProjectSelectorSource source,
                                           QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , source_(std::move(source))
    , heldName_(options_.projectName) {
    const AppLocalizations& t = uiTexts();
    SearchableDropdownOptions o;
    o.label = options_.label.value_or(t.projectOptional());
    o.placeholder = t.selectProject();
    o.helperText = options_.helperText;
    o.prefixIcon = kFolderOutlined;
    o.allowClear = true;
    o.sheet.title = t.selectProject();
    o.sheet.searchHint = t.searchProjects();
    o.sheet.emptyMessage = t.noProjectsYet();
    o.sheet.errorMessage = t.errorLoadingProjects();
    o.sheet.clearLabel = t.noProject();
    o.sheet.isSelected = [this](const std::any& value) {
        const auto* project = std::any_cast<Project>(&value);
        return project && options_.projectId && project->id == *options_.projectId;
    };
    o.sheet.loadItems = [this](const QString& query, std::function<void(SearchState)> publish) {
        loadItems(query, std::move(publish));
    };
    o.onChanged = [this](const std::any& value) { choose(value); };
    picker_ = new SearchableDropdownField(std::move(o), this);
    picker_->setObjectName(QStringLiteral("ProjectPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(picker_);
    showName(heldName_);
    resolveNameIfNeeded();
}

void ProjectSelectorField::showName(std::optional<QString> name) {
    heldName_ = std::move(name);
    picker_->setDisplayValue(heldName_);
}

void ProjectSelectorField::setSelection(std::optional<QString> projectId,
                                        std::optional<QString> projectName) {
    const bool nameChanged = projectName != options_.projectName;
    const bool idChanged = projectId != options_.projectId;
    options_.projectId = std::move(projectId);
    options_.projectName = std::move(projectName);
    if (nameChanged) showName(options_.projectName);
    if (idChanged) resolveNameIfNeeded();
}

void ProjectSelectorField::resolveNameIfNeeded() {
    // Only a bare id needs its label; a held label (even of an earlier job) stays until a name arrives.
    if (!options_.projectId || heldName_ || !source_.loadProject) return;
    const QString id = *options_.projectId;
    QPointer<ProjectSelectorField> self(this);
    auto answered = std::make_shared<bool>(false);
    source_.loadProject(id, [self, id, answered](ProjectSelectorSource::ProjectState state) {
        // One reading: the first answer with a job settles it; failures leave the placeholder.
        if (!self || *answered || !state.hasValue() || state.isLoading()) return;
        *answered = true;
        if (self->options_.projectId != id || self->heldName_) return;
        self->showName(labelOf(*state.valueOrNull()));
    });
}

void ProjectSelectorField::loadItems(const QString& query, std::function<void(SearchState)> publish) {
    if (!source_.searchProjects) return publish(SearchState::data({}));
    source_.searchProjects(options_.clientId, query, [publish](ProjectSelectorSource::ProjectsState state) {
        publishSearch(state, publish, [](const QList<Project>& projects) {
            QList<SearchEntry> entries;
            for (const Project& project : projects) {
                if (!isOffered(project)) continue;
                entries << SearchEntry{project, QString(), [project](QWidget* parent) {
                                           return projectListTile(project, parent);
                                       }};
            }
            return entries;
        });
    });
}

void ProjectSelectorField::choose(const std::any& value) {
    const auto* project = std::any_cast<Project>(&value);
    showName(project ? std::optional<QString>(labelOf(*project)) : std::nullopt);
    if (options_.onChanged)
        options_.onChanged(project ? std::optional<Project>(*project) : std::optional<Project>());
}

}  // namespace hm
