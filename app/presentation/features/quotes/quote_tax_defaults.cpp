#include "presentation/features/quotes/quote_tax_defaults.h"

#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/billing/tax_rate.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/tax_rate_repository.h"
#include "data/state/crm/pricing_settings_state.h"

namespace hm {

QCoro::Task<QuoteTaxDefaults> loadQuoteTaxDefaults(state::ProviderContainer& container, QString companyId) {
    QuoteTaxDefaults defaults;
    try {
        const InvoiceSettings settings =
            co_await container.read(settingsRepositoryProvider())->getInvoiceSettings(companyId);
        defaults.taxAllLines = settings.taxAllLineItems;
        defaults.taxMaterialLines = settings.taxMaterialLineItems;
    } catch (...) {
        // The built-in flags stand.
    }
    QString failure;
    try {
        const std::optional<PricingSettings> pricing =
            co_await state::loadedValue(container, pricingSettingsProvider);
        if (pricing && pricing->defaultTaxRateId && !pricing->defaultTaxRateId->isEmpty()) {
            const QList<TaxRate> rates =
                co_await container.read(taxRateRepositoryProvider())->getTaxRates(companyId);
            for (const TaxRate& rate : rates) {
                if (rate.id == *pricing->defaultTaxRateId) {
                    defaults.defaultRate = rate.taxPercentage;
                    break;
                }
            }
        }
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    if (!failure.isEmpty())
        DebugConsole::print(QStringLiteral("Could not load default tax rate: ") + failure);
    co_return defaults;
}

}  // namespace hm
