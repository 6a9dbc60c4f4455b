#pragma once

#include <QString>

#include "core/utils/currency_format_context.h"
#include "core/utils/date_format_context.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// The user's money and date conventions as the client page's lists read them, taken once per rebuild.
struct SectionFormats {
    CurrencyFormatContext money{QStringLiteral("USD"), LocaleId{}};
    DateFormatContext dates{LocaleId{}, QStringLiteral("24h")};
    bool showMoney = true;
    LocaleId viewLocale{};  // the language the screens are shown in

    // The amount in the user's currency, or "***" while amounts are hidden.
    QString amount(double value) const;

    static SectionFormats read(state::ProviderContainer& container);
};

}  // namespace hm
