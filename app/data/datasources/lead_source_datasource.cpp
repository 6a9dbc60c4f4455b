#include "data/datasources/lead_source_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"

namespace hm {

namespace {

LeadSource readSource(const HttpResponse& response) {
    return LeadSource::fromJson(ResponseEnvelope::data(response.data));
}

}  // namespace

QCoro::Task<QList<LeadSource>> LeadSourceDataSource::getSources() const {
    const QString path = QStringLiteral("/lead-sources");
    const HttpResponse response = co_await get(path);
    co_return convertAll<LeadSource>(ResponseEnvelope::rows(response.data));
}

QCoro::Task<LeadSource> LeadSourceDataSource::createSource(QString name,
                                                           std::optional<QString> kanbanStageId) const {
    const QString path = QStringLiteral("/lead-sources");
    const HttpResponse response =
        co_await post(path, BodyBuilder().set("name", name).opt("kanban_stage_id", kanbanStageId).build());
    co_return readSource(response);
}

QCoro::Task<LeadSource> LeadSourceDataSource::updateSource(QString id, bool clearStage,
                                                           std::optional<Json> fieldMap,
                                                           std::optional<bool> isActive,
                                                           std::optional<QString> kanbanStageId) const {
    BodyBuilder body;
    if (clearStage)
        body.setNull("kanban_stage_id");
    else
        body.opt("kanban_stage_id", kanbanStageId);
    body.opt("field_map", fieldMap).opt("is_active", isActive);
    const QString path = ApiConstants::leadSourceById(id);
    const HttpResponse response = co_await put(path, body.build());
    co_return readSource(response);
}

QCoro::Task<void> LeadSourceDataSource::deleteSource(QString id) const {
    const QString path = ApiConstants::leadSourceById(id);
    co_await del(path);
}

QCoro::Task<LeadSource> LeadSourceDataSource::regenerateToken(QString id) const {
    const QString path = ApiConstants::leadSourceRegenerateToken(id);
    const HttpResponse response = co_await post(path);
    co_return readSource(response);
}

QCoro::Task<LeadSource> LeadSourceDataSource::setSigning(QString id, bool enabled) const {
    const QString path = ApiConstants::leadSourceById(id) + QStringLiteral("/signing-secret");
    Request request{enabled ? Method::Post : Method::Delete, path, {}, {}, std::nullopt};
    const HttpResponse response = co_await send(std::move(request));
    co_return readSource(response);
}

QCoro::Task<LeadSourceSample> LeadSourceDataSource::getSample(QString id) const {
    const QString path = ApiConstants::leadSourceSample(id);
    const HttpResponse response = co_await get(path);
    co_return LeadSourceSample::fromJson(ResponseEnvelope::data(response.data));
}

const state::Provider<std::shared_ptr<LeadSourceDataSource>>& leadSourceDataSourceProvider() {
    static const state::Provider<std::shared_ptr<LeadSourceDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<LeadSourceDataSource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("leadSourceDataSourceProvider")});
    return provider;
}

}  // namespace hm
