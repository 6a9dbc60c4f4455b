#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <memory>

namespace hm {

class HttpClient;

// An image a PDF embeds (the company logo, an attachment): the status of the answer and its bytes.
struct PdfAssetAnswer {
    int status = 0;
    QByteArray bytes;
};

// Fetches the images that PDF documents embed. A path is a file on the backend and goes through the
// signed-in client; an absolute http(s) address goes through a plain client that carries neither the
// session token nor the company headers, because that host is not ours; any other scheme is refused.
// Answers larger than kMaxBytes fail rather than fill memory.
class PdfAssetFetcher {
public:
    static constexpr qint64 kMaxBytes = 25LL * 1024 * 1024;

    explicit PdfAssetFetcher(std::shared_ptr<HttpClient> backend) : backend_(std::move(backend)) {}

    // The answer of a GET of `address` within `limit`; any status is answered. Throws for a refused
    // address, a time-out or a failed transfer.
    QCoro::Task<PdfAssetAnswer> fetch(QString address, std::chrono::milliseconds limit) const;

    // The backend's origin: its base URL without the "/api/v1" path.
    QString backendOrigin() const;

private:
    std::shared_ptr<HttpClient> backend_;
};

}  // namespace hm
