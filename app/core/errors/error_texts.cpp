#include "core/errors/error_texts.h"

namespace hm {
namespace {

ErrorTexts::Lookup& lookup() {
    static ErrorTexts::Lookup l;
    return l;
}

}  // namespace

ErrorTexts ErrorTexts::english() {
    ErrorTexts t;
    t.connectionTimeoutError = QStringLiteral("Connection timeout. Please check your internet.");
    t.receiveTimeoutError = QStringLiteral("The server is taking too long to respond. Please try again.");
    t.serverError = QStringLiteral("Server Error");
    t.noInternetConnection = QStringLiteral("No internet connection");
    t.unexpectedErrorOccurred = QStringLiteral("An unexpected error occurred");
    t.errorOccurred = QStringLiteral("An error occurred");
    t.sessionExpiredLoginAgain = QStringLiteral("Session expired. Please login again.");
    t.accessForbidden = QStringLiteral("Access forbidden");
    t.noPermissionForAction = QStringLiteral("You do not have permission to perform this action");
    t.needToCreateCompany = QStringLiteral("You need to create a company first");
    t.resourceNotFound = QStringLiteral("Resource not found");
    t.emailAlreadyInUse = QStringLiteral("This email is already in use by another account");
    t.incorrectPassword = QStringLiteral("Incorrect password");
    t.userNotFound = QStringLiteral("User not found");
    t.invalidEmail = QStringLiteral("Invalid email");
    t.tooManyAttemptsTryLater = QStringLiteral("Too many attempts. Please try again later");
    t.connectionErrorCheckInternet = QStringLiteral("Connection error. Please check your internet");
    return t;
}

void ErrorTexts::installLookup(Lookup l) {
    lookup() = std::move(l);
}

std::optional<ErrorTexts> ErrorTexts::current() {
    if (!lookup()) return std::nullopt;
    try {
        return lookup()();
    } catch (...) {
        // A failing lookup counts as "no texts": the English forms are used.
        return std::nullopt;
    }
}

}  // namespace hm
