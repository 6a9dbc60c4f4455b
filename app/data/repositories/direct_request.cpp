#include "data/repositories/direct_request.h"

#include "core/network/api_client.h"
#include "core/network/http_client.h"
#include "core/network/network_client_provider.h"

namespace hm {
namespace {

// Keeps the client alive for as long as the request runs.
QCoro::Task<HttpResponse> fetchOn(std::shared_ptr<HttpClient> client, RequestOptions request) {
    co_return co_await client->fetch(std::move(request));
}

}  // namespace

QCoro::Task<HttpResponse> sendDirect(const std::shared_ptr<HttpClient>& client, QByteArray method,
                                     QString path, RequestBody body, QueryParameters query,
                                     HttpHeaders headers) {
    RequestOptions request = client->prepare(std::move(method), std::move(path));
    request.queryParameters = std::move(query);
    request.body = std::move(body);
    for (const auto& [name, value] : headers.entries()) request.headers.set(name, value);
    if (request.body.isMultipart()) request.contentType = QByteArray("multipart/form-data");
    return fetchOn(client, std::move(request));
}

std::shared_ptr<HttpClient> watchDirectClient(state::Ref& ref) {
    return ref.watch(apiClientProvider())->sharedHttpClient();
}

std::shared_ptr<HttpClient> readDirectClient(state::Ref& ref) {
    return ref.read(apiClientProvider())->sharedHttpClient();
}

}  // namespace hm
