#pragma once

#include <QList>
#include <QString>

#include "core/state/future_provider.h"
#include "data/models/quotes/workflow_email_template.h"

namespace hm {

// The signed-in company's e-mail wrapper: an HTML document with "__EMAIL_BODY_PLACEHOLDER__" where a
// mail's body goes. Empty without a company. Dropped when no view watches it.
extern const state::FutureProvider<QString> emailWrapperProvider;

// The company's workflow e-mail templates by sort order. Dropped when no view watches it.
extern const state::FutureProvider<QList<WorkflowEmailTemplate>> workflowEmailTemplateListProvider;

}  // namespace hm
