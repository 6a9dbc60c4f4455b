#include "core/network/api_client.h"

#include "core/network/http_client.h"
#include "core/network/offline_request_engine.h"

namespace hm {
namespace {

void applyOptions(RequestOptions& request, const std::optional<Options>& options) {
    if (!options) return;
    for (const auto& [name, value] : options->headers.entries()) request.headers.set(name, value);
    for (auto it = options->extra.begin(); it != options->extra.end(); ++it)
        request.extra.insert(it.key(), it.value());
    if (options->contentType) request.contentType = options->contentType;
    if (options->sendTimeout) request.sendTimeout = options->sendTimeout;
    if (options->receiveTimeout) request.receiveTimeout = options->receiveTimeout;
}

QCoro::Task<HttpResponse> direct(std::shared_ptr<HttpClient> client, QByteArray method, QString path,
                                 QueryParameters query, RequestBody body, std::optional<Options> options,
                                 std::shared_ptr<CancelToken> cancelToken) {
    RequestOptions request = client->prepare(std::move(method), std::move(path));
    request.queryParameters = std::move(query);
    request.body = std::move(body);
    request.cancelToken = std::move(cancelToken);
    applyOptions(request, options);
    co_return co_await client->fetch(std::move(request));
}

// The offline engine's answer, handed back as an answer of this client: same body, status, headers and
// extras, never marked as redirected.
QCoro::Task<HttpResponse> field(std::shared_ptr<OfflineRequestEngine> engine, QByteArray method, QString path,
                                QueryParameters query, RequestBody body, std::optional<Options> options) {
    HttpResponse answer = co_await engine->request(std::move(method), std::move(path), std::move(body),
                                                   std::move(options), std::move(query));
    answer.isRedirect = false;
    answer.redirects.clear();
    co_return answer;
}

}  // namespace

ApiClient::ApiClient(std::shared_ptr<HttpClient> client, std::shared_ptr<OfflineRequestEngine> offline)
    : client_(std::move(client)), offline_(std::move(offline)) {}

bool ApiClient::offlineRoute() const {
    return offline_ && offline_->isEnabled();
}

QCoro::Task<HttpResponse> ApiClient::get(QString path, QueryParameters query,
                                         std::optional<Options> options) const {
    if (offlineRoute())
        return field(offline_, "GET", std::move(path), std::move(query), {}, std::move(options));
    return direct(client_, "GET", std::move(path), std::move(query), {}, std::move(options), nullptr);
}

QCoro::Task<HttpResponse> ApiClient::post(QString path, RequestBody body, std::optional<Options> options,
                                          std::shared_ptr<CancelToken> cancelToken) const {
    if (offlineRoute() && !cancelToken)
        return field(offline_, "POST", std::move(path), {}, std::move(body), std::move(options));
    return direct(client_, "POST", std::move(path), {}, std::move(body), std::move(options),
                  std::move(cancelToken));
}

QCoro::Task<HttpResponse> ApiClient::put(QString path, RequestBody body) const {
    if (offlineRoute()) return field(offline_, "PUT", std::move(path), {}, std::move(body), std::nullopt);
    return direct(client_, "PUT", std::move(path), {}, std::move(body), std::nullopt, nullptr);
}

QCoro::Task<HttpResponse> ApiClient::patch(QString path, RequestBody body) const {
    return direct(client_, "PATCH", std::move(path), {}, std::move(body), std::nullopt, nullptr);
}

QCoro::Task<HttpResponse> ApiClient::del(QString path, RequestBody body, QueryParameters query) const {
    return direct(client_, "DELETE", std::move(path), std::move(query), std::move(body), std::nullopt,
                  nullptr);
}

QCoro::Task<HttpResponse> ApiClient::postFormData(QString path, MultipartBody body) const {
    Options options;
    options.contentType = "multipart/form-data";
    return post(std::move(path), RequestBody(std::move(body)), std::move(options));
}

QCoro::Task<HttpResponse> ApiClient::download(QString path, QString savePath) const {
    std::shared_ptr<HttpClient> client = client_;
    return
        [](std::shared_ptr<HttpClient> client, QString path, QString savePath) -> QCoro::Task<HttpResponse> {
            co_return co_await client->download(std::move(path), std::move(savePath));
        }(std::move(client), std::move(path), std::move(savePath));
}

}  // namespace hm
