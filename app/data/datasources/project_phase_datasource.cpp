#include "data/datasources/project_phase_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"

namespace hm {

QCoro::Task<QList<ProjectPhase>> ProjectPhaseDatasource::list(QString projectId) const {
    const QString path = ApiConstants::projectPhases(projectId);
    const HttpResponse response = co_await get(path);
    co_return parseListResponse<ProjectPhase>(response);
}

QCoro::Task<ProjectPhase> ProjectPhaseDatasource::update(QString phaseId, Json fields) const {
    const QString path = ApiConstants::phaseById(phaseId);
    const HttpResponse response = co_await patch(path, fields);
    co_return parseObjectResponse<ProjectPhase>(response);
}

QCoro::Task<void> ProjectPhaseDatasource::remove(QString phaseId) const {
    const QString path = ApiConstants::phaseById(phaseId);
    co_await del(path);
}

QCoro::Task<QList<ProjectPhase>> ProjectPhaseDatasource::split(QString projectId,
                                                               QList<NewProjectPhase> phases,
                                                               bool reassign) const {
    Json list = Json::array();
    for (const NewProjectPhase& phase : phases)
        list.push_back(BodyBuilder()
                           .set("name", phase.name)
                           .set("area_ids", phase.areaIds)
                           .set("shape_ids", phase.shapeIds));
    const Json body = BodyBuilder().set("phases", list).flagIfSet("reassign", reassign);
    const QString path = ApiConstants::projectPhases(projectId);
    const HttpResponse response = co_await post(path, body);
    co_return parseListResponse<ProjectPhase>(response);
}

const state::Provider<std::shared_ptr<ProjectPhaseDatasource>>& projectPhaseDatasourceProvider() {
    static const state::Provider<std::shared_ptr<ProjectPhaseDatasource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<ProjectPhaseDatasource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("projectPhaseDatasourceProvider")});
    return provider;
}

}  // namespace hm
