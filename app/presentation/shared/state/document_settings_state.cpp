#include "presentation/shared/state/document_settings_state.h"

#include <exception>

#include "core/errors/app_exception.h"
#include "core/state/ref.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/settings_repository.h"
#include "presentation/shared/state/company_settings_source.h"

namespace hm {

PaymentReceivedNotificationConfig PaymentReceivedNotificationConfig::fromNotificationSettings(
    const Json& document) {
    PaymentReceivedNotificationConfig config;
    if (!document.is_object() || !document.contains("payment_received")) return config;
    const Json& entry = document.at("payment_received");
    if (!entry.is_object())
        throw AppException(QStringLiteral("Invalid payment notification settings: not an object"));
    // Only a real true switches the notice on; "yes" or 1 leave it off.
    if (const auto found = entry.find("enabled"); found != entry.end() && found->is_boolean())
        config.enabled = found->get<bool>();
    if (const auto found = entry.find("recipients"); found != entry.end() && !found->is_null()) {
        if (!found->is_array())
            throw AppException(QStringLiteral("Invalid payment notification settings: recipients"));
        for (const Json& recipient : *found) {
            if (!recipient.is_string())
                throw AppException(QStringLiteral("Invalid payment notification settings: recipients"));
            config.recipients.append(QString::fromStdString(recipient.get<std::string>()));
        }
    }
    return config;
}

ShopSettings defaultShopSettings() {
    ShopSettings settings;
    settings.capacity.dailyJobs = 5;
    settings.capacity.weeklyJobs = 25;
    settings.capacity.concurrentFabrications = 3;
    settings.shifts = {Shift{QStringLiteral("Manhã"), QStringLiteral("06:00"), QStringLiteral("14:00")},
                       Shift{QStringLiteral("Tarde"), QStringLiteral("14:00"), QStringLiteral("22:00")}};
    return settings;
}

QCoro::Task<QuotePdfSettings> QuotePdfSettingsNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId) co_return QuotePdfSettings();
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref);
    QuotePdfSettings settings = co_await repository->getQuotePdfSettings(*companyId);
    co_return settings;
}

QCoro::Task<> QuotePdfSettingsNotifier::save(QuotePdfSettings settings) {
    const std::optional<QString> companyId = currentCompanyId(ref());
    if (!companyId) co_return;
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref());
    setLoading();
    std::exception_ptr failure;
    try {
        QuotePdfSettings saved = co_await repository->updateQuotePdfSettings(*companyId, std::move(settings));
        if (attached()) setData(std::move(saved));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && attached()) setError(failure);
}

QCoro::Task<> QuotePdfSettingsNotifier::resetToDefaults() {
    const QuotePdfSettings defaults;
    setData(defaults);
    co_await save(defaults);
}

QCoro::Task<InvoiceSettings> InvoiceSettingsNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId) co_return InvoiceSettings();
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref);
    InvoiceSettings settings = co_await repository->getInvoiceSettings(*companyId);
    co_return settings;
}

QCoro::Task<> InvoiceSettingsNotifier::save(InvoiceSettings settings) {
    const std::optional<QString> companyId = currentCompanyId(ref());
    if (!companyId) co_return;
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref());
    const state::AsyncValue<InvoiceSettings> before = state();
    setLoading();
    std::exception_ptr failure;
    try {
        InvoiceSettings saved = co_await repository->updateInvoiceSettings(*companyId, std::move(settings));
        if (attached()) setData(std::move(saved));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    if (attached()) setState(before);
    std::rethrow_exception(failure);
}

QCoro::Task<ShopSettings> ShopSettingsNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId) co_return defaultShopSettings();
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref);
    ShopSettings settings = co_await repository->getShopSettings(*companyId);
    co_return settings;
}

QCoro::Task<PaymentReceivedNotificationConfig> PaymentReceivedNotificationNotifier::build(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId) co_return PaymentReceivedNotificationConfig();
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref);
    const Json document = co_await repository->getNotificationSettings(*companyId);
    co_return PaymentReceivedNotificationConfig::fromNotificationSettings(document);
}

QCoro::Task<> PaymentReceivedNotificationNotifier::save(bool enabled, QStringList recipients) {
    const std::optional<QString> companyId = currentCompanyId(ref());
    if (!companyId) co_return;
    std::shared_ptr<SettingsRepository> repository = companySettingsRepository(ref());
    const state::AsyncValue<PaymentReceivedNotificationConfig> before = state();
    setLoading();
    std::exception_ptr failure;
    try {
        co_await repository->updatePaymentReceivedNotification(*companyId, enabled, recipients);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        if (attached()) setData(PaymentReceivedNotificationConfig{enabled, std::move(recipients)});
        co_return;
    }
    if (attached()) setState(before);
    std::rethrow_exception(failure);
}

const state::AsyncNotifierProvider<QuotePdfSettingsNotifier> quotePdfSettingsProvider(state::ProviderOptions{
    QStringLiteral("quotePdfSettingsProvider"), true});
const state::AsyncNotifierProvider<InvoiceSettingsNotifier> invoiceSettingsProvider(state::ProviderOptions{
    QStringLiteral("invoiceSettingsProvider"), true});
const state::AsyncNotifierProvider<ShopSettingsNotifier> shopSettingsProvider(state::ProviderOptions{
    QStringLiteral("shopSettingsProvider"), true});
const state::AsyncNotifierProvider<PaymentReceivedNotificationNotifier> paymentReceivedNotificationProvider(
    state::ProviderOptions{QStringLiteral("paymentReceivedNotificationProvider"), true});

}  // namespace hm
