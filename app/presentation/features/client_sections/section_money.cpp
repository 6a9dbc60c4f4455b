#include "presentation/features/client_sections/section_money.h"

#include <QLocale>

#include "core/state/provider_container.h"
#include "core/utils/currency_formatter.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/shared/state/financial_visibility.h"
#include "presentation/shared/state/user_settings_state.h"

namespace hm {

QString SectionFormats::amount(double value) const {
    if (!showMoney) return QStringLiteral("***");
    return money.format(value);
}

SectionFormats SectionFormats::read(state::ProviderContainer& container) {
    const AppLocalizations* texts = AppLocalizations::current();
    const LocaleId viewLocale = texts ? texts->locale() : LocaleId::fromLocale(QLocale());
    std::optional<FormatSettings> format;
    // read() gives a copy: keep it while its value is used.
    const state::AsyncValue<UserSettings> settings = container.read(userSettingsProvider);
    if (const UserSettings* loaded = settings.valueOrNull())
        format = FormatSettings{loaded->locale, loaded->currency, loaded->timeFormat};
    SectionFormats formats;
    formats.money = CurrencyFormatter::resolve(viewLocale, format);
    formats.dates = DateFormatContext::fromSettings(format, viewLocale);
    formats.viewLocale = viewLocale;
    formats.showMoney = container.read(financialVisibilityProvider);
    return formats;
}

}  // namespace hm
