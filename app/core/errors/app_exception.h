#pragma once

#include <QString>
#include <QVariantMap>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "core/errors/error_texts.h"
#include "core/errors/http_status_error.h"
#include "core/network/json_value.h"

namespace hm {

class TransportError;

// The one failure the data layer throws and screens show: a message to show, the HTTP status when known,
// the backend's validation errors and, for a 409 answer, the existing payment.
class AppException : public std::exception, public HttpStatusCarrier {
public:
    explicit AppException(QString message, std::optional<int> statusCode = std::nullopt,
                          std::optional<Json> errors = std::nullopt,
                          std::optional<Json> existingPayment = std::nullopt);
    ~AppException() override;

    const QString& message() const { return message_; }
    const std::optional<int>& statusCode() const { return statusCode_; }
    // A JSON object from field name to its messages, when the backend sent one.
    const std::optional<Json>& errors() const { return errors_; }
    const std::optional<Json>& existingPayment() const { return existingPayment_; }

    const char* what() const noexcept override { return what_.c_str(); }
    std::optional<int> httpStatus() const override { return statusCode_; }

    // Turns a failed request into the matching exception, with the current localised texts.
    static std::shared_ptr<AppException> fromTransportError(const TransportError& error);
    // The same with explicit texts (none: English).
    static std::shared_ptr<AppException> fromTransportError(const TransportError& error,
                                                            const std::optional<ErrorTexts>& texts);
    // Throws the matching exception with its own type, so callers can catch a subclass.
    [[noreturn]] static void throwFrom(const TransportError& error);

    // Maps known backend and identity-provider messages to localised texts; unchanged without texts.
    static QString translateErrorMessage(const QString& message, const std::optional<ErrorTexts>& texts);

    // Rethrows this exception as its own most-derived type.
    [[noreturn]] virtual void rethrow() const;

private:
    QString message_;
    std::optional<int> statusCode_;
    std::optional<Json> errors_;
    std::optional<Json> existingPayment_;
    std::string what_;
};

// The text to show for any caught failure: an AppException's message, a transport error's mapped message,
// the time-out text for an awaited operation that timed out, else the failure's own text.
QString friendlyErrorMessage(std::exception_ptr error);
QString friendlyErrorMessage(const std::exception& error);

}  // namespace hm
