#include "core/network/transport_error.h"

namespace hm {

TransportError::TransportError(Kind kind, RequestOptions request, QString message,
                               std::optional<HttpResponse> response)
    : kind_(kind)
    , request_(std::move(request))
    , message_(std::move(message))
    , response_(std::move(response)) {
    what_ = (kindName(kind_) + QStringLiteral(": ") + QString::fromLatin1(request_.method) + u' ' + request_.path +
             (response_ ? QStringLiteral(" -> ") + QString::number(response_->statusCode) : QString()) +
             (message_.isEmpty() ? QString() : QStringLiteral(" (") + message_ + u')'))
                .toStdString();
}

std::optional<int> TransportError::httpStatus() const {
    if (response_ && response_->statusCode > 0) return response_->statusCode;
    return std::nullopt;
}

QString TransportError::kindName(Kind kind) {
    switch (kind) {
        case Kind::ConnectionTimeout:
            return QStringLiteral("connection timeout");
        case Kind::SendTimeout:
            return QStringLiteral("send timeout");
        case Kind::ReceiveTimeout:
            return QStringLiteral("receive timeout");
        case Kind::BadCertificate:
            return QStringLiteral("bad certificate");
        case Kind::BadResponse:
            return QStringLiteral("bad response");
        case Kind::Cancel:
            return QStringLiteral("cancelled");
        case Kind::ConnectionError:
            return QStringLiteral("connection error");
        case Kind::Unknown:
            break;
    }
    return QStringLiteral("unknown");
}

}  // namespace hm
