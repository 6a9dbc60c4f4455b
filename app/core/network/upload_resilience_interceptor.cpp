#include "core/network/upload_resilience_interceptor.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

#include "core/network/http_client.h"

namespace hm {
namespace {

using Kind = TransportError::Kind;

const QString kRetryKey = QStringLiteral("upload_retry");

bool isResendable(Kind kind) {
    return kind == Kind::ConnectionTimeout || kind == Kind::SendTimeout || kind == Kind::ConnectionError;
}

}  // namespace

UploadResilienceInterceptor::UploadResilienceInterceptor(HttpClient& client) : client_(client) {}

void UploadResilienceInterceptor::onRequest(RequestOptions& options) {
    if (!options.body.isMultipart()) return;
    options.sendTimeout = kUploadSendTimeout;
    if (!options.receiveTimeout || *options.receiveTimeout < kMinUploadReceiveTimeout)
        options.receiveTimeout = kMinUploadReceiveTimeout;
}

QCoro::Task<ErrorOutcome> UploadResilienceInterceptor::onError(TransportError error) {
    const RequestOptions& failed = error.requestOptions();
    if (!failed.body.isMultipart() || !isResendable(error.kind())) co_return ErrorOutcome(std::move(error));
    const int attempt = failed.extra.value(kRetryKey, 0).toInt();
    if (attempt >= kMaxResends) co_return ErrorOutcome(std::move(error));

    RequestOptions resend = failed;
    resend.body = RequestBody(failed.body.multipart()->clone());
    resend.extra.insert(kRetryKey, attempt + 1);

    QTimer wait;
    wait.setSingleShot(true);
    wait.start(backoffUnit_ * (attempt + 1));
    co_await wait;

    try {
        co_return ErrorOutcome(co_await client_.fetch(std::move(resend)));
    } catch (const TransportError& later) {
        co_return ErrorOutcome(later);
    }
}

}  // namespace hm
