#include "data/datasources/project_access_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"

namespace hm {

namespace {

QString membersPath(const QString& projectId) {
    return ApiConstants::projectById(projectId) + QStringLiteral("/members");
}

}  // namespace

QCoro::Task<Json> ProjectAccessDataSource::team(QString projectId) const {
    const QString path = membersPath(projectId);
    const HttpResponse response = co_await get(path);
    co_return ResponseEnvelope::data(response.data);
}

QCoro::Task<Json> ProjectAccessDataSource::save(QString projectId, Json members) const {
    const QString path = membersPath(projectId);
    const HttpResponse response = co_await put(path, BodyBuilder().set("members", members).build());
    co_return ResponseEnvelope::data(response.data);
}

QCoro::Task<bool> ProjectAccessDataSource::toggle(bool enabled) const {
    const QString path = QStringLiteral("/company/project-access");
    const HttpResponse response = co_await patch(path, BodyBuilder().set("enabled", enabled).build());
    const Json data = ResponseEnvelope::data(response.data);
    const Json* value = ResponseEnvelope::find(data, "enabled");
    co_return value && *value == true;
}

const state::Provider<std::shared_ptr<ProjectAccessDataSource>>& projectAccessDataSourceProvider() {
    static const state::Provider<std::shared_ptr<ProjectAccessDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<ProjectAccessDataSource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("projectAccessDataSourceProvider")});
    return provider;
}

}  // namespace hm
