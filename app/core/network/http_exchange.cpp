#include "core/network/http_exchange.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/network/cancel_token.h"
#include "core/network/untrusted_json.h"

namespace hm {
namespace {

using Kind = TransportError::Kind;

enum class Stop { None, ConnectTimeout, SendTimeout, ReceiveTimeout, TooLarge, Cancelled, FileError };

// Watches one reply: moves through the phases, arms the matching timer and aborts the reply with the
// reason when a limit is hit.
class ExchangeWatch : public QObject {
public:
    ExchangeWatch(QNetworkReply* reply, const HttpExchangeLimits& limits, const QString& savePath,
                  bool hasBody)
        : reply_(reply), limits_(limits) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { stop(phaseStop_); });
        // Qt reports when a body starts and finishes going out, not when a connection is up: a request
        // with a body is connecting until its first byte leaves; one without counts every silence as
        // waiting for the answer.
        if (hasBody)
            arm(limits_.connectTimeout, Stop::ConnectTimeout);
        else
            startReceiving();
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
            if (phase_ == Phase::Connecting && sent > 0) {
                phase_ = Phase::Sending;
                if (limits_.sendTimeout)
                    arm(*limits_.sendTimeout, Stop::SendTimeout);
                else
                    timer_.stop();
            }
            if (phase_ == Phase::Sending && total > 0 && sent >= total) startReceiving();
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            startReceiving();
            const qint64 declared = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (limits_.maxResponseBytes > 0 && declared > limits_.maxResponseBytes) stop(Stop::TooLarge);
        });
        connect(reply, &QNetworkReply::readyRead, this, [this] { onData(); });
        if (!savePath.isEmpty()) file_ = std::make_unique<QSaveFile>(savePath);
    }

    Stop stopped() const { return stopped_; }
    // Picks up what arrived together with the end of the answer.
    void drain() {
        if (reply_->bytesAvailable() > 0) onData();
    }
    QByteArray takeBody() { return std::move(body_); }
    bool headersSeen() const { return headersSeen_; }
    bool savedToFile() const { return file_ && fileOpen_; }
    bool commitFile() { return file_ && file_->commit(); }
    void discardFile() {
        if (file_) file_->cancelWriting();
    }
    QString fileError() const { return file_ ? file_->errorString() : QString(); }

    void stop(Stop reason) {
        if (stopped_ != Stop::None || reply_->isFinished()) return;
        stopped_ = reason;
        timer_.stop();
        reply_->abort();
    }

private:
    enum class Phase { Connecting, Sending, Receiving };

    void arm(std::chrono::milliseconds limit, Stop reason) {
        phaseStop_ = reason;
        timer_.start(limit);
    }

    void startReceiving() {
        if (phase_ != Phase::Receiving) {
            phase_ = Phase::Receiving;
            timer_.stop();
        }
        if (reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) headersSeen_ = true;
        if (limits_.receiveTimeout) arm(*limits_.receiveTimeout, Stop::ReceiveTimeout);
    }

    void onData() {
        startReceiving();
        const QByteArray chunk = reply_->readAll();
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A download streams a successful body to its file; error answers stay in memory for the error.
        if (file_ && status >= 200 && status < 300) {
            if (!fileOpen_) {
                fileOpen_ = file_->open(QIODevice::WriteOnly);
                if (!fileOpen_) return stop(Stop::FileError);
            }
            if (file_->write(chunk) != chunk.size()) stop(Stop::FileError);
            received_ += chunk.size();
            return;
        }
        body_ += chunk;
        received_ += chunk.size();
        if (limits_.maxResponseBytes > 0 && !file_ && received_ > limits_.maxResponseBytes)
            stop(Stop::TooLarge);
    }

    QNetworkReply* reply_;
    HttpExchangeLimits limits_;
    QTimer timer_;
    Phase phase_ = Phase::Connecting;
    Stop phaseStop_ = Stop::ConnectTimeout;
    Stop stopped_ = Stop::None;
    QByteArray body_;
    qint64 received_ = 0;
    bool headersSeen_ = false;
    std::unique_ptr<QSaveFile> file_;
    bool fileOpen_ = false;
};

// The body of a changing request, readable once. Qt resends a request on its own when a kept-alive
// connection closes before the answer; a body that cannot be rewound turns that silent second POST into a
// failure the caller (and the upload resends) can see and decide about.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray data) : data_(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return data_.size() - offset_ + QIODevice::bytesAvailable(); }
    qint64 size() const override { return data_.size(); }

protected:
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = std::min(max, data_.size() - offset_);
        if (n <= 0) return data_.size() == offset_ ? -1 : 0;
        std::memcpy(out, data_.constData() + offset_, size_t(n));
        offset_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 offset_ = 0;
};

bool isNetworkLayerError(QNetworkReply::NetworkError error) {
    return (error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError) ||
           error == QNetworkReply::ContentReSendError;
}

HttpHeaders answerHeaders(const QNetworkReply& reply) {
    HttpHeaders headers;
    for (const auto& [name, value] : reply.rawHeaderPairs()) headers.set(name, value);
    return headers;
}

}  // namespace

JsonRead readAnswerBody(const QByteArray& body, const QByteArray& contentType, Json* out) {
    if (body.isEmpty()) {
        *out = Json();
        return JsonRead::Ok;
    }
    if (contentType.toLower().contains("json")) {
        const JsonRead read = readUntrustedJson(std::string_view(body.constData(), size_t(body.size())), out);
        if (read != JsonRead::Ok) *out = Json();
        return read;
    }
    *out = Json(body.toStdString());
    return JsonRead::Ok;
}

QCoro::Task<std::variant<HttpResponse, TransportError>> sendOnce(QNetworkAccessManager& network,
                                                                 RequestOptions options,
                                                                 HttpExchangeLimits limits) {
    using Result = std::variant<HttpResponse, TransportError>;
    if (options.cancelToken && options.cancelToken->isCancelled())
        co_return Result(
            TransportError(Kind::Cancel, std::move(options), QStringLiteral("The request was cancelled")));

    QByteArray payload;
    if (const Json* json = options.body.json()) {
        payload = QByteArray::fromStdString(json->dump());
    } else if (const MultipartBody* multipart = options.body.multipart()) {
        QString error;
        if (!multipart->encode(&payload, &error))
            co_return Result(TransportError(Kind::Unknown, std::move(options), error));
        options.headers.set("Content-Type", multipart->contentType());
    }
    if (options.contentType && !options.body.isMultipart())
        options.headers.set("Content-Type", *options.contentType);

    QNetworkRequest request{QUrl(options.fullUrl(), QUrl::TolerantMode)};
    // Never follow an answer to another origin: the request carries the session's token.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : options.headers.entries()) request.setRawHeader(name, value);

    const bool readOnly = options.method == "GET" || options.method == "HEAD";
    std::unique_ptr<OneShotBody> device;  // outlives the reply that reads it
    std::unique_ptr<QNetworkReply> reply;
    if (readOnly) {
        reply.reset(network.sendCustomRequest(request, options.method,
                                              options.body.isNone() ? QByteArray() : payload));
    } else {
        request.setHeader(QNetworkRequest::ContentLengthHeader, payload.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        device = std::make_unique<OneShotBody>(payload);
        reply.reset(network.sendCustomRequest(request, options.method, device.get()));
    }
    ExchangeWatch watch(reply.get(), limits, options.savePath, !payload.isEmpty());
    QList<QUrl> redirects;
    QObject::connect(reply.get(), &QNetworkReply::redirected, &watch,
                     [&redirects](const QUrl& url) { redirects.append(url); });
    QMetaObject::Connection cancelConnection;
    if (options.cancelToken)
        cancelConnection = QObject::connect(options.cancelToken.get(), &CancelToken::cancelled, &watch,
                                            [&watch] { watch.stop(Stop::Cancelled); });

    if (!reply->isFinished()) co_await qCoro(reply.get()).waitForFinished();
    watch.drain();

    HttpResponse response;
    response.requestOptions = options;
    response.extra = options.extra;
    response.redirects = redirects;
    response.isRedirect = false;
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.statusCode = statusAttribute.toInt();
    response.statusMessage = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response.headers = answerHeaders(*reply);
    response.rawBody = watch.takeBody();

    // Every failure is the last use of the response: it moves into the error rather than being copied.
    auto fail = [&](Kind kind, QString message, bool withResponse = false) {
        watch.discardFile();
        return Result(
            TransportError(kind, options, std::move(message),
                           withResponse ? std::optional<HttpResponse>(std::move(response)) : std::nullopt));
    };

    switch (watch.stopped()) {
        case Stop::ConnectTimeout:
            co_return fail(Kind::ConnectionTimeout, QStringLiteral("The connection timed out"));
        case Stop::SendTimeout:
            co_return fail(Kind::SendTimeout, QStringLiteral("Sending the request timed out"));
        case Stop::ReceiveTimeout:
            co_return fail(Kind::ReceiveTimeout, QStringLiteral("Receiving the answer timed out"));
        case Stop::TooLarge:
            co_return fail(Kind::Unknown, QStringLiteral("The server's answer is too large"));
        case Stop::Cancelled:
            co_return fail(Kind::Cancel, QStringLiteral("The request was cancelled"));
        case Stop::FileError:
            co_return fail(Kind::Unknown, watch.fileError());
        case Stop::None:
            break;
    }

    const QNetworkReply::NetworkError error = reply->error();
    const bool hasStatus = statusAttribute.isValid() && response.statusCode > 0;
    if (error == QNetworkReply::SslHandshakeFailedError)
        co_return fail(Kind::BadCertificate, reply->errorString());
    if (error != QNetworkReply::NoError && isNetworkLayerError(error)) {
        // A connection that breaks after the answer began is a broken answer, not a missing connection.
        if (hasStatus)
            co_return fail(Kind::Unknown,
                           QStringLiteral("The connection closed before the whole answer arrived"));
        co_return fail(Kind::ConnectionError, reply->errorString());
    }
    if (!hasStatus) co_return fail(Kind::Unknown, reply->errorString());

    const QByteArray contentType = response.headers.value("Content-Type");
    const JsonRead read = readAnswerBody(response.rawBody, contentType, &response.data);
    // Whatever the status, an answer nested past the limit is unreadable, not a server's message to show.
    if (read == JsonRead::TooDeep)
        co_return fail(Kind::Unknown, QStringLiteral("The server's answer is nested too deeply to read"),
                       true);
    const bool parsed = read == JsonRead::Ok;
    if (response.statusCode < 200 || response.statusCode > 299) {
        if (!parsed) response.data = Json(response.rawBody.toStdString());
        co_return fail(Kind::BadResponse,
                       QStringLiteral("The server answered with status %1").arg(response.statusCode), true);
    }
    if (!parsed) co_return fail(Kind::Unknown, QStringLiteral("The server's answer is not valid JSON"), true);
    if (watch.savedToFile() || !options.savePath.isEmpty()) {
        if (!watch.savedToFile()) {
            // An empty body still leaves an (empty) file behind, as asked.
            QSaveFile empty(options.savePath);
            if (!empty.open(QIODevice::WriteOnly) || !empty.commit())
                co_return fail(Kind::Unknown, empty.errorString());
        } else if (!watch.commitFile()) {
            co_return fail(Kind::Unknown, watch.fileError());
        }
    }
    co_return Result(std::move(response));
}

}  // namespace hm
