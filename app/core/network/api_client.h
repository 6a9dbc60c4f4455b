#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/network/http_response.h"
#include "core/network/multipart_body.h"
#include "core/network/request_options.h"

namespace hm {

class CancelToken;
class HttpClient;
class OfflineRequestEngine;

// The road of every data source to the backend. Paths are relative to the backend base URL ("/clients").
// Each operation completes with the answer or throws the client's TransportError after the interceptors
// have seen it; nothing is caught or mapped here (callers use AppException::fromTransportError).
// With an enabled offline engine, get, post (without a cancel token) and put go through the engine.
// A cheap value: copies share the same client and engine.
class ApiClient {
public:
    ApiClient(std::shared_ptr<HttpClient> client, std::shared_ptr<OfflineRequestEngine> offline = nullptr);

    QCoro::Task<HttpResponse> get(QString path, QueryParameters query = {},
                                  std::optional<Options> options = std::nullopt) const;
    QCoro::Task<HttpResponse> post(QString path, RequestBody body = {},
                                   std::optional<Options> options = std::nullopt,
                                   std::shared_ptr<CancelToken> cancelToken = nullptr) const;
    QCoro::Task<HttpResponse> put(QString path, RequestBody body = {}) const;
    QCoro::Task<HttpResponse> patch(QString path, RequestBody body = {}) const;
    // The DELETE operation ("delete" is a C++ keyword).
    QCoro::Task<HttpResponse> del(QString path, RequestBody body = {}, QueryParameters query = {}) const;
    // A post with the content type "multipart/form-data"; takes post's route.
    QCoro::Task<HttpResponse> postFormData(QString path, MultipartBody body) const;
    // GET `path` with the body saved into `savePath`; never offline.
    QCoro::Task<HttpResponse> download(QString path, QString savePath) const;

    HttpClient& httpClient() const { return *client_; }
    const std::shared_ptr<HttpClient>& sharedHttpClient() const { return client_; }
    const std::shared_ptr<OfflineRequestEngine>& offlineEngine() const { return offline_; }

private:
    bool offlineRoute() const;

    std::shared_ptr<HttpClient> client_;
    std::shared_ptr<OfflineRequestEngine> offline_;
};

}  // namespace hm
