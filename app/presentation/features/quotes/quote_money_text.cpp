#include "presentation/features/quotes/quote_money_text.h"

#include <QLocale>

#include "core/state/provider_container.h"
#include "core/utils/currency_formatter.h"
#include "data/models/app_currency.h"
#include "presentation/app/app_main.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/shared/state/user_settings_state.h"

namespace hm {
namespace {

LocaleId quoteMoneyLocale() {
    if (state::ProviderContainer* container = AppMain::container()) {
        const state::AsyncValue<UserSettings> settings = container->read(userSettingsProvider);
        if (const UserSettings* loaded = settings.valueOrNull(); loaded && !loaded->locale.isEmpty()) {
            return LocaleId::fromTag(loaded->locale);
        }
    }
    const AppLocalizations* texts = AppLocalizations::current();
    return texts ? texts->locale() : LocaleId::fromTag(QStringLiteral("en-US"));
}

}  // namespace

QString quoteMoneyText(const QString& currencyCode, double amount) {
    const QString code = AppCurrencyInfo::code(AppCurrencyInfo::fromCode(currencyCode));
    return CurrencyFormatter::format(code, quoteMoneyLocale(), amount);
}

QString quoteCurrencySymbol(const QString& currencyCode) {
    return AppCurrencyInfo::symbol(AppCurrencyInfo::fromCode(currencyCode));
}

}  // namespace hm
