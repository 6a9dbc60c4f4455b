#pragma once

#include <span>

#include "l10n/app_localizations.h"

namespace hm::l10n_test {

// A getter whose three texts are fixed (not plain translations of the English), as the screens must show
// them.
struct FixedText {
    QString (AppLocalizations::*getter)() const;
    const char16_t* english;
    const char16_t* portuguese;
    const char16_t* spanish;
};

// Checks every row in English, Portuguese and Spanish, and that another language reads English.
void expectFixedTexts(std::span<const FixedText> rows);

}  // namespace hm::l10n_test
