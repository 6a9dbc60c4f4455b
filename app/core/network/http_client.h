#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

#include "core/network/http_response.h"
#include "core/network/interceptor.h"
#include "core/network/request_options.h"

class QNetworkAccessManager;

namespace hm {

// The one configured HTTP client of a run: base URL, time-outs, default headers and the interceptor chain.
// A status outside 200-299 fails the request with a transport error of the kind "bad response".
// TLS certificates are always verified; redirects are followed only to the same origin, so a token never
// travels to another host.
class HttpClient {
public:
    struct Config {
        QString baseUrl;
        std::chrono::milliseconds connectTimeout{30000};
        std::chrono::milliseconds sendTimeout{30000};
        std::chrono::milliseconds receiveTimeout{30000};
        // An answer larger than this fails instead of filling memory.
        qint64 maxResponseBytes = 64LL * 1024 * 1024;
    };

    explicit HttpClient(Config config);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const Config& config() const { return config_; }
    void addInterceptor(std::shared_ptr<Interceptor> interceptor);
    const std::vector<std::shared_ptr<Interceptor>>& interceptors() const { return interceptors_; }

    // The request with the client's defaults filled in ("Accept" and "Content-Type" headers, time-outs).
    RequestOptions prepare(QByteArray method, QString path) const;

    // Runs the whole chain: request phases, the send, then the response or error phases. Throws
    // TransportError. A request with a `savePath` writes the answer's body to that file (only once the
    // whole body arrived; a failed download leaves no file behind).
    QCoro::Task<HttpResponse> fetch(RequestOptions options);

    // Downloads the answer of GET `path` into `savePath`.
    QCoro::Task<HttpResponse> download(QString path, QString savePath);

    QNetworkAccessManager& network();

private:
    Config config_;
    std::vector<std::shared_ptr<Interceptor>> interceptors_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace hm
