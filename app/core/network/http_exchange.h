#pragma once

#include <QCoro/QCoroTask>
#include <variant>

#include "core/network/http_response.h"
#include "core/network/request_options.h"
#include "core/network/transport_error.h"
#include "core/network/untrusted_json.h"

class QNetworkAccessManager;

namespace hm {

// One send of one request on the wire, with its own time-outs: connecting, sending the body (from the
// first byte out to the last) and receiving (the longest silence between two pieces of the answer).
// The outcome is the answer with a status of 200-299, or the transport error; it never throws.
struct HttpExchangeLimits {
    std::chrono::milliseconds connectTimeout{30000};
    std::optional<std::chrono::milliseconds> sendTimeout;
    std::optional<std::chrono::milliseconds> receiveTimeout;
    qint64 maxResponseBytes = 0;  // 0: no limit
};

QCoro::Task<std::variant<HttpResponse, TransportError>> sendOnce(QNetworkAccessManager& network,
                                                                 RequestOptions options,
                                                                 HttpExchangeLimits limits);

// The body as JSON: parsed when the answer says it is JSON, the text itself otherwise, null when empty.
// A JSON answer that cannot be parsed, or nests too deeply, leaves null and says which.
JsonRead readAnswerBody(const QByteArray& body, const QByteArray& contentType, Json* out);

}  // namespace hm
