#include "data/state/messaging/email_templates_state.h"

#include <algorithm>

#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/settings_datasource.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/direct_request.h"

namespace hm {

const state::FutureProvider<QString> emailWrapperProvider(
    [](state::Ref& ref) -> QCoro::Task<QString> {
        const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
        const auto source = ref.watch(settingsDataSourceProvider());
        if (!companyId) co_return QString();
        co_return co_await source->getEmailWrapper(*companyId);
    },
    state::ProviderOptions{QStringLiteral("emailWrapperProvider"), true});

const state::FutureProvider<QList<WorkflowEmailTemplate>> workflowEmailTemplateListProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<WorkflowEmailTemplate>> {
        const auto client = watchDirectClient(ref);
        auto call = sendDirect(client, "GET", QStringLiteral("/workflow-email-templates"));
        const HttpResponse response = co_await std::move(call);
        QList<WorkflowEmailTemplate> templates;
        for (const Json& row : answers::dataRows(response))
            templates.append(WorkflowEmailTemplate::fromJson(row));
        std::stable_sort(templates.begin(), templates.end(),
                         [](const auto& a, const auto& b) { return a.sortOrder < b.sortOrder; });
        co_return templates;
    },
    state::ProviderOptions{QStringLiteral("workflowEmailTemplateListProvider"), true});

}  // namespace hm
