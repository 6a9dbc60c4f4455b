#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/provider.h"
#include "data/json/json_fwd.h"
#include "data/models/integration/qb_payment_token.h"
#include "data/models/integration/qb_payment_transaction.h"
#include "data/models/integration/qb_payments_status.h"

namespace hm {

class HttpClient;
class TransportError;

// One gateway the company may charge through.
struct PaymentGatewayInfo {
    QString gateway;  // "stripe", "quickbooks", ...
    QString displayName;

    static PaymentGatewayInfo fromJson(const Json& json);
    bool operator==(const PaymentGatewayInfo&) const = default;
};

// A typed card. It is handed over by value (move the caller's copy in): the repository wipes its texts as
// soon as the request body is built, and the card never reaches a log, a store, the offline queue or a
// ticket.
struct TypedCard {
    QString number;
    QString expMonth;
    QString expYear;
    QString cvc;
    std::optional<QString> nameOnCard;

    // Overwrites the number and security code in place, then empties every field.
    void wipe();
};

// What a card charge is for; all optional.
struct ChargeDetails {
    std::optional<QString> invoiceId;
    std::optional<QString> clientId;
    std::optional<QString> projectId;
    std::optional<QString> description;
};

// The billing address of a typed-card charge.
struct BillingAddress {
    std::optional<QString> street;
    std::optional<QString> postalCode;
};

// Card payments run by the backend through the company's gateway, on the direct road (never queued by the
// offline field mode). Charges and refunds do not fail on a decline: they give a result that says so, and
// a request whose answer never came (or cannot be read) gives an "outcome unknown" result.
class QbPaymentsRepository {
public:
    explicit QbPaymentsRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    QCoro::Task<QbPaymentsStatus> getPaymentsStatus() const;
    QCoro::Task<std::vector<PaymentGatewayInfo>> getAvailableGateways() const;
    QCoro::Task<std::vector<QbPaymentToken>> getPaymentMethods(QString clientId) const;
    QCoro::Task<QbPaymentToken> saveCardDirect(QString clientId, TypedCard card, bool setAsDefault,
                                               std::optional<QString> gateway = std::nullopt) const;
    QCoro::Task<QbPaymentToken> saveStripeCard(QString clientId, QString stripePaymentMethodId,
                                               bool setAsDefault) const;
    QCoro::Task<void> setDefaultPaymentMethod(QString methodId) const;
    QCoro::Task<void> deletePaymentMethod(QString methodId) const;
    // `currency` is the company's ISO code; a code the app does not charge in is refused without a request.
    QCoro::Task<QbPaymentResult> chargeCardDirect(TypedCard card, double amount, QString currency,
                                                  ChargeDetails details = {}, BillingAddress billing = {},
                                                  bool saveCard = false) const;
    QCoro::Task<QbPaymentResult> chargeWithSavedMethod(QString methodId, double amount, QString currency,
                                                       ChargeDetails details = {}) const;
    QCoro::Task<QbPaymentResult> refundCharge(QString chargeId, double amount) const;

    // The result of a failed charge: a decline with its transaction, or the backend's message.
    static QbPaymentResult chargeErrorResult(const TransportError& error);
    static QString extractErrorMessage(const TransportError& error);
    // A failure after which the gateway may still have charged the card: no answer once the request could
    // have left, or the gateway time-out of the backend's proxy.
    static bool mayHaveReachedGateway(const TransportError& error);
    // True for an ISO code of the app's currency table.
    static bool chargeableCurrency(const QString& code);

private:
    QCoro::Task<QbPaymentResult> charge(QString path, Json body) const;

    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<QbPaymentsRepository>>& qbPaymentsRepositoryProvider();

}  // namespace hm
