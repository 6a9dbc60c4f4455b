#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// Texts of the field-service visit that pick their wording from a value the backend sends.
class ServiceL10n {
public:
    // The SMS status after "on my way" ("sent", "already_sent", "failed", "no_phone", "no_consent",
    // "sms_off"); any other status reads as it came.
    static QString svcSms(const AppLocalizations& l10n, const QString& status);
};

}  // namespace hm
