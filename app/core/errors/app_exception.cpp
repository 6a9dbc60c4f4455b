#include "core/errors/app_exception.h"

#include "core/errors/app_exception_kinds.h"
#include "core/errors/timeout_exception.h"
#include "core/network/transport_error.h"

namespace hm {
namespace {

using Kind = TransportError::Kind;

// The current texts for the default messages of the subclasses; English when there are none.
ErrorTexts textsOrEnglish() {
    return ErrorTexts::current().value_or(ErrorTexts::english());
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// A text field of an error answer. Backends send ids and messages as numbers now and then; those are read
// as their text rather than failing the whole error.
std::optional<QString> textField(const Json& body, const char* key) {
    const auto it = body.find(key);
    if (it == body.end()) return std::nullopt;
    if (it->is_string()) return fromStd(it->get<std::string>());
    if (it->is_number() || it->is_boolean()) return fromStd(it->dump());
    return std::nullopt;
}

std::optional<double> numberField(const Json& body, const char* key) {
    const auto it = body.find(key);
    if (it == body.end()) return std::nullopt;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) {
        bool ok = false;
        const double value = fromStd(it->get<std::string>()).toDouble(&ok);
        if (ok) return value;
    }
    return std::nullopt;
}

bool flag(const Json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_boolean() && it->get<bool>();
}

std::optional<Json> objectField(const Json& body, const char* key) {
    const auto it = body.find(key);
    if (it != body.end() && it->is_object()) return *it;
    return std::nullopt;
}

QString firstOf(std::initializer_list<std::optional<QString>> candidates, const QString& fallback) {
    for (const auto& candidate : candidates)
        if (candidate) return *candidate;
    return fallback;
}

std::shared_ptr<AppException> fromAnswer(const HttpResponse& response, const std::optional<ErrorTexts>& texts,
                                         const ErrorTexts& t) {
    const int status = response.statusCode;
    const Json& body = response.data;
    const std::optional<Json> errors = objectField(body, "errors");
    const std::optional<QString> message = textField(body, "message");
    const std::optional<QString> errorText = textField(body, "error");
    const std::optional<QString> code = textField(body, "error_code");

    switch (status) {
        case 400:
            return std::make_shared<BusinessRuleException>(
                message.value_or(QStringLiteral("Invalid operation")));
        case 401:
            return std::make_shared<UnauthorizedException>(message.value_or(t.sessionExpiredLoginAgain));
        case 403:
            if (code == u"no_company")
                return std::make_shared<NoCompanyException>(message.value_or(t.needToCreateCompany));
            if (code == u"permission_denied")
                return std::make_shared<PermissionDeniedException>(message.value_or(t.noPermissionForAction),
                                                                   textField(body, "required_permission"));
            if (code == u"facility_scope")
                return std::make_shared<FacilityScopeException>(message.value_or(t.accessForbidden));
            if (code == u"not_in_company")
                return std::make_shared<NotInCompanyException>(message.value_or(t.accessForbidden));
            return std::make_shared<ForbiddenException>(message.value_or(t.accessForbidden));
        case 404:
            if (message && !message->contains(u"No query results for model"))
                return std::make_shared<NotFoundException>(*message);
            return std::make_shared<NotFoundException>(t.resourceNotFound);
        case 409: {
            if (code == u"social_already_linked")
                return std::make_shared<SocialAlreadyLinkedException>(
                    message.value_or(QStringLiteral("Already linked to another account")));
            if (code == u"EMAIL_BELONGS_TO_EXISTING_USER") {
                const std::optional<Json> details = objectField(body, "details");
                const Json user = (details ? objectField(*details, "existing_user") : std::nullopt)
                                      .value_or(Json::object());
                return std::make_shared<EmailBelongsToExistingUserException>(
                    message.value_or(QStringLiteral("E-mail already has an account")),
                    textField(user, "name"), textField(user, "email"));
            }
            return std::make_shared<AppException>(message.value_or(QStringLiteral("Conflict")), 409,
                                                  std::nullopt, objectField(body, "existing_payment"));
        }
        case 422: {
            const std::optional<QString> orderId = textField(body, "order_id");
            if (code == u"ORDER_ALREADY_EXISTS" && orderId)
                return std::make_shared<OrderAlreadyExistsException>(
                    message.value_or(QStringLiteral("Order already exists")), *orderId);
            if (flag(body, "po_required"))
                return std::make_shared<PoNumberRequiredException>(
                    firstOf({errorText, message}, QStringLiteral("PO number required")));
            if (flag(body, "deposit_required") && flag(body, "requires_deposit_override"))
                return std::make_shared<DepositRequiredException>(
                    message.value_or(QStringLiteral("Collect the quote deposit before creating an order.")));
            if (flag(body, "requires_approval"))
                return std::make_shared<CreditLimitExceededException>(
                    firstOf({errorText, message}, QStringLiteral("Credit limit exceeded")),
                    CreditLimitExceededException::Figures{
                        numberField(body, "credit_limit"), numberField(body, "pending_amount"),
                        numberField(body, "available_credit"), numberField(body, "order_total")});
            return std::make_shared<ValidationException>(
                firstOf({message, errorText}, QStringLiteral("Validation error")), errors);
        }
        default:
            break;
    }
    const QString text = firstOf({message, errorText}, t.errorOccurred);
    return std::make_shared<AppException>(AppException::translateErrorMessage(text, texts), status, errors);
}

}  // namespace

AppException::AppException(QString message, std::optional<int> statusCode, std::optional<Json> errors,
                           std::optional<Json> existingPayment)
    : message_(std::move(message))
    , statusCode_(statusCode)
    , errors_(std::move(errors))
    , existingPayment_(std::move(existingPayment))
    , what_(message_.toStdString()) {}

AppException::~AppException() = default;

void AppException::rethrow() const {
    throw *this;
}

std::shared_ptr<AppException> AppException::fromTransportError(const TransportError& error) {
    return fromTransportError(error, ErrorTexts::current());
}

std::shared_ptr<AppException> AppException::fromTransportError(const TransportError& error,
                                                               const std::optional<ErrorTexts>& texts) {
    ErrorTexts t = texts.value_or(ErrorTexts::english());
    switch (error.kind()) {
        case Kind::ConnectionTimeout:
        case Kind::SendTimeout:
            return std::make_shared<AppException>(t.connectionTimeoutError);
        case Kind::ReceiveTimeout:
            return std::make_shared<AppException>(t.receiveTimeoutError);
        case Kind::ConnectionError:
            return std::make_shared<AppException>(t.noInternetConnection);
        case Kind::BadCertificate:
        case Kind::Cancel:
        case Kind::Unknown:
            return std::make_shared<AppException>(error.message().isEmpty() ? t.unexpectedErrorOccurred
                                                                            : error.message());
        case Kind::BadResponse:
            break;
    }
    const std::optional<HttpResponse>& response = error.response();
    if (!response || !response->data.is_object()) {
        // The English fallback of this one message is spelt with a lower-case "error".
        const QString message = texts ? texts->serverError : QStringLiteral("Server error");
        return std::make_shared<AppException>(message, response && response->statusCode > 0
                                                           ? std::optional<int>(response->statusCode)
                                                           : std::nullopt);
    }
    return fromAnswer(*response, texts, t);
}

void AppException::throwFrom(const TransportError& error) {
    const std::shared_ptr<AppException> exception = fromTransportError(error);
    exception->rethrow();
    throw *exception;  // not reached: rethrow() throws the most-derived type
}

QString AppException::translateErrorMessage(const QString& message, const std::optional<ErrorTexts>& texts) {
    if (!texts) return message;
    if (message.contains(u"email address is already in use")) return texts->emailAlreadyInUse;
    if (message.contains(u"password is invalid") || message.contains(u"wrong password"))
        return texts->incorrectPassword;
    if (message.contains(u"user not found") || message.contains(u"no user record"))
        return texts->userNotFound;
    if (message.contains(u"invalid email")) return texts->invalidEmail;
    if (message.contains(u"too many requests")) return texts->tooManyAttemptsTryLater;
    // A server's own sentence about a "connection" (a bank or calendar connection) is shown as it is; only
    // real transport failures get the connection text, from their kind.
    if (message == u"An error occurred") return texts->errorOccurred;
    return message;
}

QString friendlyErrorMessage(const std::exception& error) {
    if (const auto* app = dynamic_cast<const AppException*>(&error)) return app->message();
    if (const auto* transport = dynamic_cast<const TransportError*>(&error))
        return AppException::fromTransportError(*transport)->message();
    if (dynamic_cast<const TimeoutException*>(&error)) return textsOrEnglish().receiveTimeoutError;
    return QString::fromUtf8(error.what());
}

QString friendlyErrorMessage(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return friendlyErrorMessage(e);
    } catch (const QString& text) {
        return text;
    } catch (const char* text) {
        return QString::fromUtf8(text);
    } catch (const std::string& text) {
        return QString::fromStdString(text);
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

UnauthorizedException::UnauthorizedException(std::optional<QString> message)
    : AppException(message.value_or(textsOrEnglish().sessionExpiredLoginAgain), 401) {}

ForbiddenException::ForbiddenException(std::optional<QString> message)
    : AppException(message.value_or(textsOrEnglish().accessForbidden), 403) {}

PermissionDeniedException::PermissionDeniedException(std::optional<QString> message,
                                                     std::optional<QString> requiredPermission)
    : AppException(message.value_or(textsOrEnglish().noPermissionForAction), 403)
    , requiredPermission_(std::move(requiredPermission)) {}

NoCompanyException::NoCompanyException(std::optional<QString> message)
    : AppException(message.value_or(textsOrEnglish().needToCreateCompany), 403) {}

NotFoundException::NotFoundException(std::optional<QString> message)
    : AppException(message.value_or(textsOrEnglish().resourceNotFound), 404) {}

}  // namespace hm
