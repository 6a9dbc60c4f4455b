#include "data/datasources/company_datasource.h"

#include <array>
#include <utility>

#include "core/config/api_constants.h"
#include "core/errors/app_exception.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

QString idText(qint64 id) {
    return QString::number(id);
}

// The required "data" object of an answer.
Json requiredData(const HttpResponse& response) {
    return Env::data(Env::body(response.data));
}

// Plain values travel as their text forms; null as empty text.
QString plainText(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

void addFormValue(MultipartBody& form, const QString& name, const Json& value) {
    if (value.is_object()) {
        for (const auto& [key, inner] : value.items())
            addFormValue(form, name + u'[' + QString::fromStdString(key) + u']', inner);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& element = value[i];
            const bool nested = element.is_object() || element.is_array();
            addFormValue(form, nested ? name + u'[' + QString::number(i) + u']' : name, element);
        }
    } else {
        form.addField(name, plainText(value));
    }
}

void addImage(MultipartBody& form, const QString& field, const CompanyImage& image,
              const QString& defaultName) {
    const QString fileName = image.fileName.value_or(defaultName);
    form.addFile({field, fileName, CompanyDataSource::contentTypeFor(fileName), image.bytes, {}});
}

}  // namespace

QByteArray CompanyDataSource::contentTypeFor(const QString& fileName) {
    static constexpr std::array<std::pair<const char*, const char*>, 11> kTypes{{
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"png", "image/png"},
        {"webp", "image/webp"},
        {"gif", "image/gif"},
        {"pdf", "application/pdf"},
        {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"xls", "application/vnd.ms-excel"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"txt", "text/plain"},
    }};
    const QString extension = fileName.mid(fileName.lastIndexOf(u'.') + 1).toLower();
    for (const auto& [ext, type] : kTypes)
        if (extension == QLatin1String(ext)) return QByteArray(type);
    return QByteArray("application/octet-stream");
}

MultipartBody CompanyDataSource::buildCompanyForm(const Json& data, const std::optional<QString>& method,
                                                  const std::optional<CompanyImage>& logo,
                                                  const std::optional<CompanyImage>& dashboardLogo,
                                                  bool removeDashboardLogo) {
    MultipartBody form;
    if (data.is_object())
        for (const auto& [key, value] : data.items()) {
            // The backend reads top-level flags as "1" and "0".
            const Json field = value.is_boolean() ? Json(value.get<bool>() ? "1" : "0") : value;
            addFormValue(form, QString::fromStdString(key), field);
        }
    if (method) addMethodOverride(form, *method);
    if (logo) addImage(form, QStringLiteral("logo"), *logo, QStringLiteral("logo.jpg"));
    if (dashboardLogo)
        addImage(form, QStringLiteral("dashboard_logo"), *dashboardLogo,
                 QStringLiteral("dashboard_logo.jpg"));
    if (removeDashboardLogo) form.addField(QStringLiteral("remove_dashboard_logo"), QStringLiteral("1"));
    return form;
}

Company CompanyDataSource::parseCompany(const Json& body) {
    const Json* picked = &body;
    if (body.is_object()) {
        if (const Json* company = Env::find(body, "company"); company && !company->is_null())
            picked = company;
        else if (const Json* data = Env::find(body, "data"); data && !data->is_null())
            picked = data;
    }
    if (!picked->is_object()) throw AppException(QStringLiteral("Invalid company response format"));
    Json company = *picked;
    const Json* logoUrl = Env::find(company, "logo_url");
    if (logoUrl && logoUrl->is_string() && !logoUrl->get<std::string>().empty()) company["logo"] = *logoUrl;
    return Company::fromJson(company);
}

QCoro::Task<Company> CompanyDataSource::getCompany(qint64 companyId) const {
    const HttpResponse response = co_await get(ApiConstants::companyById(idText(companyId)));
    co_return parseCompany(response.data);
}

QCoro::Task<Company> CompanyDataSource::createCompany(Json data, std::optional<CompanyImage> logo) const {
    const QString path = QStringLiteral("/companies");
    RequestBody body = std::move(data);
    if (logo) body = buildCompanyForm(*body.json(), std::nullopt, logo, std::nullopt, false);
    const HttpResponse response = co_await post(path, std::move(body));
    co_return parseCompany(response.data);
}

QCoro::Task<Company> CompanyDataSource::updateCompany(qint64 companyId, Json data,
                                                      std::optional<CompanyImage> logo,
                                                      std::optional<CompanyImage> dashboardLogo,
                                                      bool removeDashboardLogo) const {
    const QString path = ApiConstants::companyById(idText(companyId));
    if (!logo && !dashboardLogo && !removeDashboardLogo) {
        const HttpResponse response = co_await put(path, std::move(data));
        co_return parseCompany(response.data);
    }
    const std::optional<QString> method = QStringLiteral("PUT");
    MultipartBody form = buildCompanyForm(data, method, logo, dashboardLogo, removeDashboardLogo);
    const HttpResponse response = co_await post(path, std::move(form));
    co_return parseCompany(response.data);
}

QCoro::Task<SubdomainCheckResult> CompanyDataSource::checkSubdomain(std::optional<QString> companyName,
                                                                    std::optional<QString> subdomain) const {
    const Json body = BodyBuilder().opt("subdomain", subdomain).opt("company_name", companyName);
    const HttpResponse response = co_await post(QStringLiteral("/companies/check-subdomain"), body);
    if (!response.data.is_object()) throw AppException(QStringLiteral("Invalid response format"));
    co_return SubdomainCheckResult::fromJson(Env::dataIfObject(response.data));
}

QCoro::Task<Json> CompanyDataSource::getNextDocumentNumbers(qint64 companyId) const {
    const QString path =
        ApiConstants::companyById(idText(companyId)) + QStringLiteral("/next-document-numbers");
    const HttpResponse response = co_await get(path);
    co_return requiredData(response);
}

QCoro::Task<Json> CompanyDataSource::requestCompanyDeletion(qint64 companyId) const {
    const HttpResponse response = co_await post(ApiConstants::companyRequestDeletion(idText(companyId)));
    const Json* data = Env::find(response.data, "data");
    co_return data && data->is_object() ? Json(*data) : Json::object();
}

QCoro::Task<void> CompanyDataSource::cancelCompanyDeletion(qint64 companyId) const {
    co_await post(ApiConstants::companyCancelDeletion(idText(companyId)));
}

QCoro::Task<Json> CompanyDataSource::uploadMedia(QString companyId, QString collection, QByteArray bytes,
                                                 QString fileName) const {
    MultipartBody form;
    form.addField(QStringLiteral("collection"), collection);
    form.addFile({QStringLiteral("file"), fileName, contentTypeFor(fileName), bytes, {}});
    const HttpResponse response = co_await post(ApiConstants::companyMedia(companyId), std::move(form));
    const Json& body = response.data;
    if (!body.is_object() || !answers::isTrue(body, "success"))
        throw AppException(answers::textIfAny(body, "message").value_or(QStringLiteral("Upload failed")));
    const Json* data = Env::find(body, "data");
    const Json& level = data && data->is_object() ? *data : body;
    const Json* media = Env::find(level, "media");
    co_return media && media->is_object() ? Json(*media) : Json(level);
}

QCoro::Task<void> CompanyDataSource::deleteMedia(QString companyId, int mediaId) const {
    const HttpResponse response = co_await del(ApiConstants::companyMediaById(companyId, mediaId));
    if (response.data.is_object() && !answers::isTrue(response.data, "success"))
        throw AppException(
            answers::textIfAny(response.data, "message").value_or(QStringLiteral("Delete failed")));
}

QCoro::Task<CompanyFilesResponse> CompanyDataSource::getFiles(QString companyId) const {
    const HttpResponse response = co_await get(ApiConstants::companyFiles(companyId));
    if (!response.data.is_object() || !answers::isTrue(response.data, "success"))
        throw AppException(QStringLiteral("Invalid files response format"));
    co_return CompanyFilesResponse::fromJson(Env::dataIfObject(response.data));
}

QCoro::Task<Json> CompanyDataSource::getPortalPreviewToken(qint64 companyId) const {
    const HttpResponse response = co_await post(ApiConstants::companyPortalPreviewToken(idText(companyId)));
    if (!response.data.is_object()) throw AppException(QStringLiteral("Invalid response format"));
    co_return Json(response.data);
}

namespace {

Json roleBody(const QString& name, const QString& description, const Json& permissionsMap,
              const Json& metadata) {
    return BodyBuilder()
        .set("name", name)
        .set("description", description)
        .set("permissions_map", permissionsMap)
        .set("metadata", metadata);
}

}  // namespace

QCoro::Task<Json> CompanyDataSource::createCustomRole(QString companyId, QString name, QString description,
                                                      Json permissionsMap, Json metadata) const {
    const Json body = roleBody(name, description, permissionsMap, metadata);
    const HttpResponse response = co_await post(ApiConstants::companyRoles(companyId), body);
    co_return requiredData(response);
}

QCoro::Task<Json> CompanyDataSource::updateCustomRole(QString companyId, QString roleId, QString name,
                                                      QString description, Json permissionsMap,
                                                      Json metadata) const {
    const Json body = roleBody(name, description, permissionsMap, metadata);
    const HttpResponse response = co_await put(ApiConstants::companyRoleById(companyId, roleId), body);
    co_return requiredData(response);
}

QCoro::Task<void> CompanyDataSource::deleteCustomRole(QString companyId, QString roleId) const {
    co_await del(ApiConstants::companyRoleById(companyId, roleId));
}

QCoro::Task<Json> CompanyDataSource::duplicateRole(QString companyId, QString name, QString roleId) const {
    const Json body = BodyBuilder().set("name", name);
    const HttpResponse response = co_await post(ApiConstants::duplicateRole(companyId, roleId), body);
    co_return requiredData(response);
}

QCoro::Task<Json> CompanyDataSource::fetchPermissionCatalog(std::optional<QString> companyId) const {
    QueryBuilder query;
    query.opt(QStringLiteral("company_id"), companyId);
    const HttpResponse response = co_await get(QStringLiteral("/permissions/catalog"), query);
    const Json* data = Env::find(response.data, "data");
    co_return data && data->is_object() ? Json(*data) : Json::object();
}

const state::Provider<std::shared_ptr<CompanyDataSource>>& companyDataSourceProvider() {
    static const state::Provider<std::shared_ptr<CompanyDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<CompanyDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("companyDataSourceProvider")});
    return provider;
}

}  // namespace hm
