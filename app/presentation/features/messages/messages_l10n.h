#pragma once

#include <QString>

namespace hm {

class AppLocalizations;

// The chat texts that the application's catalogue does not carry, in English, Portuguese and Spanish.
class MessagesL10n {
public:
    // The mention group of the company's owners and admins.
    static QString mentionAdmins(const AppLocalizations& l10n);
    static QString mentionAdminsSubtitle(const AppLocalizations& l10n, int count);
    // The microphone button when the computer has no audio input.
    static QString noMicrophone(const AppLocalizations& l10n);
    // The mark above a website visitor's opening message.
    static QString firstMessage(const AppLocalizations& l10n);
};

}  // namespace hm
