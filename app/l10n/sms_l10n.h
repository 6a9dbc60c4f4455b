#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The texts of text messages (SMS) sent to clients, in the user's language.
class SmsL10n {
public:
    static QString smsTextPaymentLink(const AppLocalizations& l10n);
    // The outcome of texting an invoice or its payment link; a code the table lacks comes back unchanged.
    static QString smsInvoiceResult(const AppLocalizations& l10n, const QString& code);
};

}  // namespace hm
