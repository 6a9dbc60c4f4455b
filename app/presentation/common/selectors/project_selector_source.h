#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include "presentation/common/selectors/project_selector_field.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// The job selector's data from the company's CRM repository: the first page of the job search (one
// client's jobs when given) and one job's detail.
ProjectSelectorSource projectSelectorSource(state::ProviderContainer& container);

// One job as the job selector shows it, for a page that knows only the chosen job's id.
QCoro::Task<Project> loadSelectedProject(state::ProviderContainer& container, QString projectId);

}  // namespace hm
