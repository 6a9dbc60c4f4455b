#pragma once

#include <functional>

#include "presentation/features/record_edit/record_edit_wrapper.h"

namespace hm {

struct Project;

// "/projects/edit/:id": loads the job, then shows the job form in edit mode for it.
class ProjectEditWrapper : public RecordEditWrapper {
public:
    // The job form for the loaded job (next steps off); without one, the "not available yet" page.
    using FormFactory = std::function<QWidget*(const Project&, QWidget*)>;

    ProjectEditWrapper(state::ProviderContainer& container, QString projectId, FormFactory makeForm,
                       QWidget* parent = nullptr);
};

}  // namespace hm
