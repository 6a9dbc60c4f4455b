#include "data/datasources/base_datasource.h"

#include <QUuid>

#include "core/config/api_constants.h"
#include "core/errors/app_exception.h"
#include "core/errors/app_exception_kinds.h"
#include "core/network/api_client.h"

namespace hm {

BaseDataSource::BaseDataSource(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

BaseDataSource::~BaseDataSource() = default;

std::shared_ptr<AppException> BaseDataSource::mapTransportError(const TransportError& error) const {
    return AppException::fromTransportError(error);
}

void BaseDataSource::throwMapped(const TransportError& error) const {
    const std::shared_ptr<AppException> mapped = mapTransportError(error);
    mapped->rethrow();
    throw *mapped;  // not reached; GCC does not take a virtual [[noreturn]] call as the end
}

Json BaseDataSource::objectOf(const HttpResponse& response, std::optional<std::string_view> dataKey) {
    const Json& body = ResponseEnvelope::body(response.data);
    if (!dataKey) return ResponseEnvelope::unwrapSuccess(body);
    std::optional<Json> object = ResponseEnvelope::named(body, *dataKey);
    if (!object) throw NotFoundException();
    if (!object->is_object()) ResponseEnvelope::typeFailure(*dataKey, "expected an object");
    return std::move(*object);
}

QString BaseDataSource::newClientToken() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void BaseDataSource::addMethodOverride(MultipartBody& form, const QString& verb) {
    form.addField(QStringLiteral("_method"), verb);
}

void BaseDataSource::addField(MultipartBody& form, const QString& name, const std::optional<QString>& value) {
    form.addField(name, value.value_or(QString()));
}

QString BaseDataSource::segment(const QString& id) {
    return ApiConstants::segment(id);
}

QCoro::Task<HttpResponse> BaseDataSource::send(Request request) const {
    const std::shared_ptr<ApiClient> client = client_;
    std::function<QCoro::Task<HttpResponse>()> run = [client, request]() -> QCoro::Task<HttpResponse> {
        switch (request.method) {
            case Method::Get:
                return client->get(request.path, request.query, request.options);
            case Method::Post:
                if (request.body.isMultipart())
                    return client->postFormData(request.path, *request.body.multipart());
                return client->post(request.path, request.body, request.options);
            case Method::Put:
                return client->put(request.path, request.body);
            case Method::Patch:
                return client->patch(request.path, request.body);
            case Method::Delete:
                return client->del(request.path, request.body, request.query);
        }
        return client->get(request.path, request.query, request.options);
    };
    HttpResponse response = co_await apiCall<HttpResponse>(std::move(run));
    co_return response;
}

QCoro::Task<HttpResponse> BaseDataSource::get(const QString& path, QueryParameters query) const {
    Request request{Method::Get, path, std::move(query), {}, std::nullopt};
    return send(std::move(request));
}

QCoro::Task<HttpResponse> BaseDataSource::post(const QString& path, RequestBody body) const {
    Request request{Method::Post, path, {}, std::move(body), std::nullopt};
    return send(std::move(request));
}

QCoro::Task<HttpResponse> BaseDataSource::put(const QString& path, RequestBody body) const {
    Request request{Method::Put, path, {}, std::move(body), std::nullopt};
    return send(std::move(request));
}

QCoro::Task<HttpResponse> BaseDataSource::patch(const QString& path, RequestBody body) const {
    Request request{Method::Patch, path, {}, std::move(body), std::nullopt};
    return send(std::move(request));
}

QCoro::Task<HttpResponse> BaseDataSource::del(const QString& path, RequestBody body,
                                              QueryParameters query) const {
    Request request{Method::Delete, path, std::move(query), std::move(body), std::nullopt};
    return send(std::move(request));
}

QCoro::Task<HttpResponse> BaseDataSource::postForm(const QString& path, MultipartBody form) const {
    Request request{Method::Post, path, {}, RequestBody(std::move(form)), std::nullopt};
    return send(std::move(request));
}

QCoro::Task<QByteArray> BaseDataSource::getBytes(const QString& path, QueryParameters query) const {
    const QString target = path;
    const QueryParameters params = std::move(query);
    const HttpResponse response = co_await get(target, params);
    co_return QByteArray(response.rawBody);
}

QCoro::Task<WholeList<Json>> BaseDataSource::fetchAllPages(QString path, QueryParameters query,
                                                           int maxPages) const {
    WholeList<Json> all;
    for (int page = 1;; ++page) {
        QueryParameters pageQuery = query;
        pageQuery.append({QStringLiteral("page"), QString::number(page)});
        pageQuery.append({QStringLiteral("per_page"), QStringLiteral("100")});
        const HttpResponse response = co_await get(path, pageQuery);
        const QList<Json> rows = ResponseEnvelope::dataList(response.data);
        if (rows.isEmpty()) break;
        all.items.append(rows);
        const PageMeta meta = ResponseEnvelope::pageMeta(response.data, rows.size());
        if (page >= meta.lastPage) break;
        if (page >= maxPages) {
            all.capped = true;
            break;
        }
    }
    co_return WholeList<Json>(all);
}

}  // namespace hm
