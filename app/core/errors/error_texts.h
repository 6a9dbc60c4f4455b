#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace hm {

// The localised texts that error messages use, with the getter names of the application's text catalogue.
// The core cannot see the catalogue, so the application installs a lookup at start that fills this from the
// current texts; before that (and when the lookup has no texts yet) every message uses its English form.
struct ErrorTexts {
    QString connectionTimeoutError;
    QString receiveTimeoutError;
    QString serverError;
    QString noInternetConnection;
    QString unexpectedErrorOccurred;
    QString errorOccurred;
    QString sessionExpiredLoginAgain;
    QString accessForbidden;
    QString noPermissionForAction;
    QString needToCreateCompany;
    QString resourceNotFound;
    QString emailAlreadyInUse;
    QString incorrectPassword;
    QString userNotFound;
    QString invalidEmail;
    QString tooManyAttemptsTryLater;
    QString connectionErrorCheckInternet;

    // The English forms.
    static ErrorTexts english();

    using Lookup = std::function<std::optional<ErrorTexts>()>;
    // None removes the lookup.
    static void installLookup(Lookup lookup);
    // The current localised texts, or none when no texts are available.
    static std::optional<ErrorTexts> current();
};

}  // namespace hm
