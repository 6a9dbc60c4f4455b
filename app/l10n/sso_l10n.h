#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The texts of company single sign-on, by key, in the user's language.
class SsoL10n {
public:
    // A key the table lacks gives the text of "error-invalid".
    static QString sso(const QString& key);
    static QString sso(const AppLocalizations& l10n, const QString& key);
};

}  // namespace hm
