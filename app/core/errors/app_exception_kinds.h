#pragma once

#include <optional>

#include "core/errors/app_exception.h"

namespace hm {

// The subclasses of AppException that callers catch by type. Each adds only its own fields; the factory
// AppException::fromTransportError chooses them by status and error code.

#define HM_APP_EXCEPTION_RETHROW                 \
    [[noreturn]] void rethrow() const override { \
        throw *this;                             \
    }

class BusinessRuleException : public AppException {
public:
    explicit BusinessRuleException(QString message) : AppException(std::move(message), 400) {}
    HM_APP_EXCEPTION_RETHROW
};

class UnauthorizedException : public AppException {
public:
    explicit UnauthorizedException(std::optional<QString> message = std::nullopt);
    HM_APP_EXCEPTION_RETHROW
};

class ForbiddenException : public AppException {
public:
    explicit ForbiddenException(std::optional<QString> message = std::nullopt);
    HM_APP_EXCEPTION_RETHROW
};

class NotInCompanyException : public ForbiddenException {
public:
    using ForbiddenException::ForbiddenException;
    HM_APP_EXCEPTION_RETHROW
};

// The active facility does not cover the record.
class FacilityScopeException : public ForbiddenException {
public:
    using ForbiddenException::ForbiddenException;
    HM_APP_EXCEPTION_RETHROW
};

class PermissionDeniedException : public AppException {
public:
    explicit PermissionDeniedException(std::optional<QString> message = std::nullopt,
                                       std::optional<QString> requiredPermission = std::nullopt);
    // A permission key such as "calendar.manage".
    const std::optional<QString>& requiredPermission() const { return requiredPermission_; }
    HM_APP_EXCEPTION_RETHROW

private:
    std::optional<QString> requiredPermission_;
};

class NoCompanyException : public AppException {
public:
    explicit NoCompanyException(std::optional<QString> message = std::nullopt);
    HM_APP_EXCEPTION_RETHROW
};

class NotFoundException : public AppException {
public:
    explicit NotFoundException(std::optional<QString> message = std::nullopt);
    HM_APP_EXCEPTION_RETHROW
};

class SocialAlreadyLinkedException : public AppException {
public:
    explicit SocialAlreadyLinkedException(QString message) : AppException(std::move(message), 409) {}
    HM_APP_EXCEPTION_RETHROW
};

class EmailBelongsToExistingUserException : public AppException {
public:
    EmailBelongsToExistingUserException(QString message, std::optional<QString> name,
                                        std::optional<QString> email)
        : AppException(std::move(message), 409), name_(std::move(name)), email_(std::move(email)) {}
    const std::optional<QString>& name() const { return name_; }
    const std::optional<QString>& email() const { return email_; }
    HM_APP_EXCEPTION_RETHROW

private:
    std::optional<QString> name_;
    std::optional<QString> email_;
};

class OrderAlreadyExistsException : public AppException {
public:
    OrderAlreadyExistsException(QString message, QString orderId)
        : AppException(std::move(message), 422), orderId_(std::move(orderId)) {}
    const QString& orderId() const { return orderId_; }
    HM_APP_EXCEPTION_RETHROW

private:
    QString orderId_;
};

class PoNumberRequiredException : public AppException {
public:
    explicit PoNumberRequiredException(QString message) : AppException(std::move(message), 422) {}
    HM_APP_EXCEPTION_RETHROW
};

class DepositRequiredException : public AppException {
public:
    explicit DepositRequiredException(QString message) : AppException(std::move(message), 422) {}
    HM_APP_EXCEPTION_RETHROW
};

class CreditLimitExceededException : public AppException {
public:
    struct Figures {
        std::optional<double> creditLimit;
        std::optional<double> pendingAmount;
        std::optional<double> availableCredit;
        std::optional<double> orderTotal;
    };
    CreditLimitExceededException(QString message, Figures figures)
        : AppException(std::move(message), 422), figures_(figures) {}
    const std::optional<double>& creditLimit() const { return figures_.creditLimit; }
    const std::optional<double>& pendingAmount() const { return figures_.pendingAmount; }
    const std::optional<double>& availableCredit() const { return figures_.availableCredit; }
    const std::optional<double>& orderTotal() const { return figures_.orderTotal; }
    HM_APP_EXCEPTION_RETHROW

private:
    Figures figures_;
};

class ValidationException : public AppException {
public:
    ValidationException(QString message, std::optional<Json> errors)
        : AppException(std::move(message), 422, std::move(errors)) {}
    HM_APP_EXCEPTION_RETHROW
};

#undef HM_APP_EXCEPTION_RETHROW

}  // namespace hm
