#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <memory>
#include <optional>
#include <variant>

#include "core/network/http_headers.h"
#include "core/network/json_value.h"
#include "core/network/multipart_body.h"

namespace hm {

class CancelToken;

// Query parameters in the order they are sent; a key may repeat.
using QueryParameters = QList<QPair<QString, QString>>;

// The body of a request: none, a JSON value, or a multipart form body.
class RequestBody {
public:
    RequestBody() = default;
    RequestBody(Json json);                // NOLINT: a JSON value is the usual body
    RequestBody(MultipartBody multipart);  // NOLINT

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isJson() const { return std::holds_alternative<Json>(value_); }
    bool isMultipart() const { return std::holds_alternative<MultipartBody>(value_); }
    const Json* json() const { return std::get_if<Json>(&value_); }
    const MultipartBody* multipart() const { return std::get_if<MultipartBody>(&value_); }

private:
    std::variant<std::monostate, Json, MultipartBody> value_;
};

// What a caller may set for one request: extra headers, the extra map carried along without being sent,
// a content type and time-outs. Unset values keep the client's defaults.
struct Options {
    HttpHeaders headers;
    QVariantMap extra;
    std::optional<QByteArray> contentType;
    std::optional<std::chrono::milliseconds> sendTimeout;
    std::optional<std::chrono::milliseconds> receiveTimeout;
};

// One request as it passes the interceptors: everything the client needs to send it, and to send it again.
struct RequestOptions {
    QByteArray method = "GET";
    QString path;  // as the caller passed it, relative to `baseUrl` (or an absolute URL)
    QString baseUrl;
    QueryParameters queryParameters;
    HttpHeaders headers;
    RequestBody body;
    QVariantMap extra;
    std::optional<QByteArray> contentType;
    std::chrono::milliseconds connectTimeout{30000};
    std::optional<std::chrono::milliseconds> sendTimeout;
    std::optional<std::chrono::milliseconds> receiveTimeout;
    std::shared_ptr<CancelToken> cancelToken;
    QString savePath;  // a download writes the answer's body here instead of keeping it

    // Base URL + path, with the query parameters appended.
    QString fullUrl() const;
    // True when the request goes to the base URL's scheme, host and port.
    bool targetsBaseHost() const;
};

}  // namespace hm
