#include "core/network/http_client.h"

#include <QNetworkAccessManager>

#include "core/network/http_exchange.h"

namespace hm {

HttpClient::HttpClient(Config config)
    : config_(std::move(config)), network_(std::make_unique<QNetworkAccessManager>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::addInterceptor(std::shared_ptr<Interceptor> interceptor) {
    interceptors_.push_back(std::move(interceptor));
}

QNetworkAccessManager& HttpClient::network() {
    return *network_;
}

RequestOptions HttpClient::prepare(QByteArray method, QString path) const {
    RequestOptions options;
    options.method = std::move(method);
    options.path = std::move(path);
    options.baseUrl = config_.baseUrl;
    options.headers.set("Accept", "application/json");
    options.headers.set("Content-Type", "application/json");
    options.connectTimeout = config_.connectTimeout;
    options.sendTimeout = config_.sendTimeout;
    options.receiveTimeout = config_.receiveTimeout;
    return options;
}

QCoro::Task<HttpResponse> HttpClient::fetch(RequestOptions options) {
    // A copy of the chain: the list cannot change under a request in flight.
    const auto chain = interceptors_;
    for (const auto& interceptor : chain) interceptor->onRequest(options);

    HttpExchangeLimits limits{options.connectTimeout, options.sendTimeout, options.receiveTimeout,
                              options.savePath.isEmpty() ? config_.maxResponseBytes : 0};
    auto outcome = co_await sendOnce(*network_, options, limits);
    if (auto* response = std::get_if<HttpResponse>(&outcome)) {
        for (const auto& interceptor : chain) interceptor->onResponse(*response);
        co_return std::move(*response);
    }

    std::optional<TransportError> error(std::get<TransportError>(std::move(outcome)));
    for (const auto& interceptor : chain) {
        ErrorOutcome next = co_await interceptor->onError(std::move(*error));
        // An answer found by an error phase (a successful resend) goes straight to the caller.
        if (auto* response = std::get_if<HttpResponse>(&next)) co_return std::move(*response);
        error.emplace(std::get<TransportError>(std::move(next)));
    }
    throw *error;
}

QCoro::Task<HttpResponse> HttpClient::download(QString path, QString savePath) {
    RequestOptions options = prepare("GET", std::move(path));
    options.savePath = std::move(savePath);
    co_return co_await fetch(std::move(options));
}

}  // namespace hm
