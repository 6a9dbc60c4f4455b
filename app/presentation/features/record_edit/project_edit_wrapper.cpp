#include "presentation/features/record_edit/project_edit_wrapper.h"

#include "data/state/crm/project_lookups.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/record_edit/record_form_unavailable.h"

namespace hm {

ProjectEditWrapper::ProjectEditWrapper(state::ProviderContainer& container, QString projectId,
                                       FormFactory makeForm, QWidget* parent)
    : RecordEditWrapper(uiText(&AppLocalizations::editProject, "Edit Job"), ErrorText::message, parent) {
    setObjectName(QStringLiteral("ProjectEditWrapper"));
    follow<Project>(container, projectDetailProvider(projectId),
                    [this, makeForm](const Project& project) -> QWidget* {
                        return makeForm ? makeForm(project, this)
                                        : recordFormUnavailable(QStringLiteral("ProjectFormScreen"));
                    });
}

}  // namespace hm
