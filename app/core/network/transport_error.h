#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <string>

#include "core/errors/http_status_error.h"
#include "core/network/http_response.h"
#include "core/network/request_options.h"

namespace hm {

// A failed request as the HTTP client reports it, before it is turned into the application's exception.
class TransportError : public std::exception, public HttpStatusCarrier {
public:
    enum class Kind {
        ConnectionTimeout,
        SendTimeout,
        ReceiveTimeout,
        BadCertificate,
        BadResponse,  // the server answered with a status outside 200-299; `response` is set
        Cancel,
        ConnectionError,
        Unknown,
    };

    TransportError(Kind kind, RequestOptions request, QString message = {},
                   std::optional<HttpResponse> response = std::nullopt);

    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }
    const RequestOptions& requestOptions() const { return request_; }
    const std::optional<HttpResponse>& response() const { return response_; }

    const char* what() const noexcept override { return what_.c_str(); }
    std::optional<int> httpStatus() const override;

    static QString kindName(Kind kind);

private:
    Kind kind_;
    RequestOptions request_;
    QString message_;
    std::optional<HttpResponse> response_;
    std::string what_;
};

}  // namespace hm
