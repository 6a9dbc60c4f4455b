#include "core/network/http_exchange.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <memory>

#include "core/network/cancel_token.h"

namespace hm {
namespace {

using Kind = TransportError::Kind;

enum class Stop { None, ConnectTimeout, SendTimeout, ReceiveTimeout, TooLarge, Cancelled, FileError };

// Watches one reply: moves through the phases, arms the matching timer and aborts the reply with the
// reason when a limit is hit.
class ExchangeWatch : public QObject {
public:
    ExchangeWatch(QNetworkReply* reply, const HttpExchangeLimits& limits, const QString& savePath)
        : reply_(reply), limits_(limits) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { stop(phaseStop_); });
        arm(limits_.connectTimeout, Stop::ConnectTimeout);
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
            if (phase_ == Phase::Connecting && sent > 0) {
                phase_ = Phase::Sending;
                if (limits_.sendTimeout)
                    arm(*limits_.sendTimeout, Stop::SendTimeout);
                else
                    timer_.stop();
            }
        });
        connect(reply, &QNetworkReply::requestSent, this, [this] { startReceiving(); });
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

bool isNetworkLayerError(QNetworkReply::NetworkError error) {
    return error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
}

HttpHeaders answerHeaders(const QNetworkReply& reply) {
    HttpHeaders headers;
    for (const auto& [name, value] : reply.rawHeaderPairs()) headers.set(name, value);
    return headers;
}

}  // namespace

bool readAnswerBody(const QByteArray& body, const QByteArray& contentType, Json* out) {
    if (body.isEmpty()) {
        *out = Json();
        return true;
    }
    if (contentType.toLower().contains("json")) {
        *out = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
        return !out->is_discarded();
    }
    *out = Json(body.toStdString());
    return true;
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

    std::unique_ptr<QNetworkReply> reply(
        network.sendCustomRequest(request, options.method, options.body.isNone() ? QByteArray() : payload));
    ExchangeWatch watch(reply.get(), limits, options.savePath);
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

    auto fail = [&](Kind kind, QString message, bool withResponse = false) {
        watch.discardFile();
        return Result(TransportError(kind, options, std::move(message),
                                     withResponse ? std::optional<HttpResponse>(response) : std::nullopt));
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
    const bool parsed = readAnswerBody(response.rawBody, contentType, &response.data);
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
