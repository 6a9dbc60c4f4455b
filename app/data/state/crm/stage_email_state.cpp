#include "data/state/crm/stage_email_state.h"

#include "core/network/http_response.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/base_datasource.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"
#include "data/json/json_read_error.h"
#include "data/repositories/direct_request.h"

namespace hm {

const state::FutureProvider<QList<WorkflowEmailTemplateOption>> workflowEmailTemplatesProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<WorkflowEmailTemplateOption>> {
        const auto client = watchDirectClient(ref);
        auto call = sendDirect(client, "GET", QStringLiteral("/kanban-stages/workflow-email-templates"));
        const HttpResponse response = co_await std::move(call);
        const Json& body = answers::body(response);
        const Json* data = body.is_object() && body.contains("data") ? &body.at("data") : nullptr;
        if (!data || !data->is_array())
            throw JsonReadError(JsonReadError::Kind::type, "data", "expected a list of templates");
        QList<WorkflowEmailTemplateOption> templates;
        for (const Json& item : *data) {
            if (!item.is_object())
                throw JsonReadError(JsonReadError::Kind::type, "data", "expected a template object");
            templates << WorkflowEmailTemplateOption::fromJson(item);
        }
        co_return templates;
    },
    state::ProviderOptions{QStringLiteral("workflowEmailTemplatesProvider"), true});

const NotificationPreviewFamily notificationPreviewProvider(
    [](state::Ref& ref, const NotificationPreviewKey& key) -> QCoro::Task<NotificationPreview> {
        const auto client = watchDirectClient(ref);
        const Json body = BodyBuilder()
                              .set("action_type", key.actionType)
                              .opt("project_id", key.projectId)
                              .opt("template_id", key.templateId)
                              .opt("template_slug", key.templateSlug);
        auto call = sendDirect(client, "POST",
                               QStringLiteral("/kanban-stages/") + BaseDataSource::segment(key.stageId) +
                                   QStringLiteral("/notification-preview"),
                               body);
        const HttpResponse response = co_await std::move(call);
        co_return NotificationPreview::fromJson(answers::dataMap(response));
    },
    state::ProviderOptions{QStringLiteral("notificationPreviewProvider"), true});

}  // namespace hm
