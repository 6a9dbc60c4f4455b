#include "data/datasources/companycam_datasource.h"

#include "core/state/ref.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

}  // namespace

CompanyCamConnection CompanyCamDatasource::connectionOf(const Json& body) {
    const Json* data = Env::find(body, "data");
    return data && data->is_object() ? CompanyCamConnection::fromJson(*data) : CompanyCamConnection{};
}

QCoro::Task<CompanyCamConnection> CompanyCamDatasource::getStatus() const {
    const HttpResponse response = co_await sendDirect(client_, "GET", QStringLiteral("/companycam/status"));
    co_return connectionOf(response.data);
}

QCoro::Task<CompanyCamConnection> CompanyCamDatasource::connectWithToken(QString accessToken) const {
    const Json body = BodyBuilder().set("access_token", accessToken);
    const HttpResponse response =
        co_await sendDirect(client_, "POST", QStringLiteral("/companycam/connect-token"), body);
    co_return connectionOf(response.data);
}

QCoro::Task<void> CompanyCamDatasource::disconnect() const {
    co_await sendDirect(client_, "POST", QStringLiteral("/companycam/disconnect"));
}

QCoro::Task<CompanyCamConnection> CompanyCamDatasource::updateSettings(
    std::optional<bool> autoCreateProjects, std::optional<bool> autoImportPhotos) const {
    const Json body = BodyBuilder()
                          .opt("auto_create_projects", autoCreateProjects)
                          .opt("auto_import_photos", autoImportPhotos);
    const HttpResponse response =
        co_await sendDirect(client_, "PATCH", QStringLiteral("/companycam/settings"), body);
    co_return connectionOf(response.data);
}

QCoro::Task<void> CompanyCamDatasource::startArchiveImport() const {
    co_await sendDirect(client_, "POST", QStringLiteral("/companycam/import-archive"));
}

QCoro::Task<std::optional<Json>> CompanyCamDatasource::getArchiveImport() const {
    const HttpResponse response =
        co_await sendDirect(client_, "GET", QStringLiteral("/companycam/import-archive/status"));
    const Json* data = Env::find(response.data, "data");
    const Json* import = data && data->is_object() ? Env::find(*data, "import") : nullptr;
    if (!import || !import->is_object()) co_return std::nullopt;
    co_return Json(*import);
}

const state::Provider<std::shared_ptr<CompanyCamDatasource>>& companyCamDatasourceProvider() {
    static const state::Provider<std::shared_ptr<CompanyCamDatasource>> provider(
        [](state::Ref& ref) { return std::make_shared<CompanyCamDatasource>(watchDirectClient(ref)); },
        {QStringLiteral("companyCamDatasourceProvider"), true});
    return provider;
}

}  // namespace hm
