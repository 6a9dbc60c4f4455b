#include "data/repositories/resource_planning_repository.h"

#include "core/config/api_constants.h"
#include "core/network/http_client.h"
#include "data/datasources/answer_tasks.h"
#include "data/repositories/direct_request.h"

namespace hm {

ResourcePlanningRepository::ResourcePlanningRepository(std::shared_ptr<HttpClient> client)
    : client_(std::move(client)) {}

QCoro::Task<Json> ResourcePlanningRepository::week(QString from) const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/resource-planning"), {},
                           {{QStringLiteral("from"), from}});
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ResourcePlanningRepository::saveHours(QString taskId, std::optional<double> hours) const {
    Json body = {{"budgeted_hours", hours ? Json(*hours) : Json(nullptr)}};
    auto call = sendDirect(client_, "PUT",
                           QStringLiteral("/resource-planning/tasks/") + ApiConstants::segment(taskId),
                           std::move(body));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<ResourcePlanningRepository>>& resourcePlanningRepositoryProvider() {
    static const state::Provider<std::shared_ptr<ResourcePlanningRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<ResourcePlanningRepository>(watchDirectClient(ref)); });
    return provider;
}

}  // namespace hm
