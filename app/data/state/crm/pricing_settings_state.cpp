#include "data/state/crm/pricing_settings_state.h"

#include "core/network/api_client.h"
#include "core/network/http_response.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/direct_request.h"
#include "data/state/crm/holder_life.h"

namespace hm {

namespace {
QString settingsPath(const QString& companyId) {
    return QStringLiteral("/companies/") + companyId + QStringLiteral("/pricing/settings");
}
}  // namespace

QCoro::Task<std::optional<PricingSettings>> PricingSettingsNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    const auto client = watchDirectClient(ref);
    if (!companyId) co_return std::nullopt;
    std::exception_ptr error;
    try {
        auto call = sendDirect(client, "GET", settingsPath(*companyId));
        const HttpResponse response = co_await std::move(call);
        co_return PricingSettings::fromJson(answers::dataMap(response));
    } catch (...) {
        error = std::current_exception();
    }
    logFailure(QStringLiteral("Error fetching pricing settings: "), error);
    co_return std::nullopt;
}

QCoro::Task<bool> PricingSettingsNotifier::updateSettings(Json changes) {
    const auto self = shared_from_this();
    const std::optional<QString> companyId = ref().read(currentCompanyIdProvider);
    if (!companyId) co_return false;
    const auto client = readDirectClient(ref());
    std::exception_ptr error;
    try {
        auto call = sendDirect(client, "PUT", settingsPath(*companyId), std::move(changes));
        const HttpResponse response = co_await std::move(call);
        setData(PricingSettings::fromJson(answers::dataMap(response)));
        co_return true;
    } catch (...) {
        error = std::current_exception();
    }
    logFailure(QStringLiteral("Error updating pricing settings: "), error);
    co_return false;
}

const state::AsyncNotifierProvider<PricingSettingsNotifier> pricingSettingsProvider(state::ProviderOptions{
    QStringLiteral("pricingSettingsProvider"), false});

namespace {
const UserScopedRegistration pricingSettingsRegistration(pricingSettingsProvider);
}

}  // namespace hm
