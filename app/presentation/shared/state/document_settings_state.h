#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "data/json/json_fwd.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/shop_settings.h"

namespace hm {

// Who is e-mailed when a payment arrives: the "payment_received" entry of the company's notification rules.
struct PaymentReceivedNotificationConfig {
    bool enabled = false;
    QStringList recipients;

    // Reads the entry out of the whole notification document; a malformed entry throws.
    static PaymentReceivedNotificationConfig fromNotificationSettings(const Json& document);
    bool operator==(const PaymentReceivedNotificationConfig&) const = default;
};

// The shop's capacity and shifts that stand in until the company stored its own.
ShopSettings defaultShopSettings();

// How the company's quote and invoice PDFs look; the built-in look without a company.
class QuotePdfSettingsNotifier : public state::AsyncNotifier<QuotePdfSettings> {
public:
    QCoro::Task<QuotePdfSettings> build(state::Ref& ref) override;
    // A refused save leaves the holder in its error state; nothing reaches the caller.
    QCoro::Task<> save(QuotePdfSettings settings);
    // Shows the built-in look at once, then saves it.
    QCoro::Task<> resetToDefaults();
};

// The company's invoice defaults and tax rules.
class InvoiceSettingsNotifier : public state::AsyncNotifier<InvoiceSettings> {
public:
    QCoro::Task<InvoiceSettings> build(state::Ref& ref) override;
    // A refused save puts the previous state back and the failure reaches the caller.
    QCoro::Task<> save(InvoiceSettings settings);
};

// The shop's capacity and shifts; read only.
class ShopSettingsNotifier : public state::AsyncNotifier<ShopSettings> {
public:
    QCoro::Task<ShopSettings> build(state::Ref& ref) override;
};

class PaymentReceivedNotificationNotifier : public state::AsyncNotifier<PaymentReceivedNotificationConfig> {
public:
    QCoro::Task<PaymentReceivedNotificationConfig> build(state::Ref& ref) override;
    // A refused save puts the previous state back and the failure reaches the caller; accepted, the holder
    // shows the pair as it was sent.
    QCoro::Task<> save(bool enabled, QStringList recipients);
};

extern const state::AsyncNotifierProvider<QuotePdfSettingsNotifier> quotePdfSettingsProvider;
extern const state::AsyncNotifierProvider<InvoiceSettingsNotifier> invoiceSettingsProvider;
extern const state::AsyncNotifierProvider<ShopSettingsNotifier> shopSettingsProvider;
extern const state::AsyncNotifierProvider<PaymentReceivedNotificationNotifier>
    paymentReceivedNotificationProvider;

}  // namespace hm
