#include "data/repositories/pdf_asset_fetcher.h"

#include <QUrl>
#include <stdexcept>

#include "core/network/http_client.h"
#include "core/network/transport_error.h"

namespace hm {
namespace {

bool isWebAddress(const QString& address) {
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}

QCoro::Task<PdfAssetAnswer> fetchPdfAssetWith(HttpClient& client, RequestOptions request) {
    PdfAssetAnswer answer;
    try {
        const HttpResponse response = co_await client.fetch(std::move(request));
        answer.status = response.statusCode;
        answer.bytes = response.rawBody;
    } catch (const TransportError& error) {
        if (error.kind() != TransportError::Kind::BadResponse || !error.response()) throw;
        answer.status = error.response()->statusCode;
    }
    co_return answer;
}

}  // namespace

QString PdfAssetFetcher::backendOrigin() const {
    QString base = backend_ ? backend_->config().baseUrl : QString();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    if (base.endsWith(QStringLiteral("/api/v1"))) base.chop(7);
    return base;
}

QCoro::Task<PdfAssetAnswer> PdfAssetFetcher::fetch(QString address, std::chrono::milliseconds limit) const {
    if (address.startsWith(QStringLiteral("http"))) {
        if (!isWebAddress(address)) throw std::invalid_argument("only http and https addresses are fetched");
        HttpClient::Config config;
        config.connectTimeout = limit;
        config.receiveTimeout = limit;
        config.maxResponseBytes = kMaxBytes;
        HttpClient plain(config);
        RequestOptions request = plain.prepare("GET", address);
        request.headers.remove("Content-Type");
        co_return co_await fetchPdfAssetWith(plain, std::move(request));
    }
    if (!backend_) throw std::runtime_error("no backend client");
    const QString path = address.startsWith(QLatin1Char('/')) ? address : QLatin1Char('/') + address;
    RequestOptions request = backend_->prepare("GET", backendOrigin() + path);
    request.receiveTimeout = limit;
    co_return co_await fetchPdfAssetWith(*backend_, std::move(request));
}

}  // namespace hm
