#include "data/repositories/qb_payments_repository.h"

#include "core/config/api_constants.h"
#include "core/network/http_client.h"
#include "core/network/transport_error.h"
#include "core/state/ref.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/models/app_currency.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

const QString kPayments = QStringLiteral("/quickbooks/payments/");

void overwrite(QString& text) {
    text.fill(u'0');
    text.clear();
    text.squeeze();
}

void addChargeDetails(BodyBuilder& body, const ChargeDetails& details) {
    body.opt("invoice_id", details.invoiceId)
        .opt("client_id", details.clientId)
        .opt("project_id", details.projectId)
        .opt("description", details.description);
}

}  // namespace

PaymentGatewayInfo PaymentGatewayInfo::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("gateway"), r.text("display_name")};
}

void TypedCard::wipe() {
    overwrite(number);
    overwrite(cvc);
    overwrite(expMonth);
    overwrite(expYear);
    if (nameOnCard) overwrite(*nameOnCard);
    nameOnCard.reset();
}

bool QbPaymentsRepository::chargeableCurrency(const QString& code) {
    return enumFromJsonValue<AppCurrency>(code.toStdString()).has_value();
}

QString QbPaymentsRepository::extractErrorMessage(const TransportError& error) {
    if (error.response()) {
        const Json& body = error.response()->data;
        const Json* message = Env::find(body, "message");
        if (message && message->is_string()) return QString::fromStdString(message->get<std::string>());
        const Json* text = Env::find(body, "error");
        if (text && text->is_string()) return QString::fromStdString(text->get<std::string>());
        const Json* errors = Env::find(body, "errors");
        if (errors && errors->is_object() && !errors->empty()) {
            const Json& first = errors->begin().value();
            if (first.is_array() && !first.empty())
                return first[0].is_string() ? QString::fromStdString(first[0].get<std::string>())
                                            : QString::fromStdString(first[0].dump());
        }
    }
    return error.message().isEmpty() ? QStringLiteral("An unexpected error occurred") : error.message();
}

QbPaymentResult QbPaymentsRepository::chargeErrorResult(const TransportError& error) {
    if (error.response()) {
        const Json* data = Env::find(error.response()->data, "data");
        const Json* transaction = data && data->is_object() ? Env::find(*data, "transaction") : nullptr;
        if (transaction && transaction->is_object())
            return QbPaymentResult::declined(QbPaymentTransaction::fromJson(*transaction));
    }
    return QbPaymentResult::failure(extractErrorMessage(error));
}

bool QbPaymentsRepository::mayHaveReachedGateway(const TransportError& error) {
    using Kind = TransportError::Kind;
    if (error.response()) return error.response()->statusCode == 504;
    // Only a connection that never opened proves that nothing was sent.
    return error.kind() != Kind::ConnectionTimeout && error.kind() != Kind::BadCertificate;
}

QCoro::Task<QbPaymentResult> QbPaymentsRepository::charge(QString path, Json body) const {
    std::optional<QbPaymentResult> outcome;
    try {
        const HttpResponse response = co_await sendDirect(client_, "POST", std::move(path), std::move(body));
        try {
            const Json data = answers::dataMap(response);
            outcome = QbPaymentResult::success(JsonReader(data).record<QbPaymentTransaction>("transaction"));
        } catch (const std::exception&) {
            // The backend accepted the request but its answer cannot be read: the charge may well have
            // gone through, so it is neither reported as done nor as declined.
            outcome = QbPaymentResult::unknownOutcome();
        }
    } catch (const TransportError& error) {
        outcome = mayHaveReachedGateway(error) ? QbPaymentResult::unknownOutcome() : chargeErrorResult(error);
    }
    co_return QbPaymentResult(*outcome);
}

QCoro::Task<QbPaymentsStatus> QbPaymentsRepository::getPaymentsStatus() const {
    auto call = sendDirect(client_, "GET", kPayments + QStringLiteral("status"));
    co_return co_await answers::dataRecordOf<QbPaymentsStatus>(std::move(call));
}

QCoro::Task<std::vector<PaymentGatewayInfo>> QbPaymentsRepository::getAvailableGateways() const {
    const HttpResponse response = co_await sendDirect(client_, "GET", kPayments + QStringLiteral("gateways"));
    co_return answers::toRecords<PaymentGatewayInfo>(answers::dataRows(response));
}

QCoro::Task<std::vector<QbPaymentToken>> QbPaymentsRepository::getPaymentMethods(QString clientId) const {
    const HttpResponse response = co_await sendDirect(
        client_, "GET", kPayments + QStringLiteral("methods/") + ApiConstants::segment(clientId));
    co_return answers::toRecords<QbPaymentToken>(answers::dataRows(response));
}

QCoro::Task<QbPaymentToken> QbPaymentsRepository::saveCardDirect(QString clientId, TypedCard card,
                                                                 bool setAsDefault,
                                                                 std::optional<QString> gateway) const {
    Json body = BodyBuilder()
                    .set("client_id", clientId)
                    .set("card_number", card.number)
                    .set("card_exp_month", card.expMonth)
                    .set("card_exp_year", card.expYear)
                    .set("card_cvc", card.cvc)
                    .opt("card_name", card.nameOnCard)
                    .set("set_as_default", setAsDefault)
                    .opt("gateway", gateway);
    card.wipe();
    auto call =
        sendDirect(client_, "POST", kPayments + QStringLiteral("methods/card-direct"), std::move(body));
    co_return co_await answers::dataRecordOf<QbPaymentToken>(std::move(call));
}

QCoro::Task<QbPaymentToken> QbPaymentsRepository::saveStripeCard(QString clientId,
                                                                 QString stripePaymentMethodId,
                                                                 bool setAsDefault) const {
    Json body = BodyBuilder()
                    .set("client_id", clientId)
                    .set("stripe_payment_method_id", stripePaymentMethodId)
                    .set("gateway", "stripe")
                    .set("set_as_default", setAsDefault);
    auto call =
        sendDirect(client_, "POST", kPayments + QStringLiteral("methods/card-direct"), std::move(body));
    co_return co_await answers::dataRecordOf<QbPaymentToken>(std::move(call));
}

QCoro::Task<void> QbPaymentsRepository::setDefaultPaymentMethod(QString methodId) const {
    co_await sendDirect(client_, "PUT",
                        kPayments + QStringLiteral("methods/") + ApiConstants::segment(methodId) +
                            QStringLiteral("/default"));
}

QCoro::Task<void> QbPaymentsRepository::deletePaymentMethod(QString methodId) const {
    co_await sendDirect(client_, "DELETE",
                        kPayments + QStringLiteral("methods/") + ApiConstants::segment(methodId));
}

QCoro::Task<QbPaymentResult> QbPaymentsRepository::chargeCardDirect(TypedCard card, double amount,
                                                                    QString currency, ChargeDetails details,
                                                                    BillingAddress billing,
                                                                    bool saveCard) const {
    if (!chargeableCurrency(currency)) {
        card.wipe();
        co_return QbPaymentResult::failure(QStringLiteral("Card payments cannot be taken in ") + currency);
    }
    BodyBuilder body;
    body.set("card_number", card.number)
        .set("card_exp_month", card.expMonth)
        .set("card_exp_year", card.expYear)
        .set("card_cvc", card.cvc)
        .set("amount", amount);
    addChargeDetails(body, details);
    body.set("currency", currency)
        .opt("card_name", card.nameOnCard)
        .opt("billing_street", billing.street)
        .opt("billing_postal_code", billing.postalCode)
        .flagIfSet("save_card", saveCard);
    Json built = body.build();
    card.wipe();
    co_return co_await charge(kPayments + QStringLiteral("charge-direct"), std::move(built));
}

QCoro::Task<QbPaymentResult> QbPaymentsRepository::chargeWithSavedMethod(QString methodId, double amount,
                                                                         QString currency,
                                                                         ChargeDetails details) const {
    if (!chargeableCurrency(currency))
        co_return QbPaymentResult::failure(QStringLiteral("Card payments cannot be taken in ") + currency);
    BodyBuilder body;
    body.set("payment_token_id", methodId).set("amount", amount);
    addChargeDetails(body, details);
    body.set("currency", currency);
    co_return co_await charge(kPayments + QStringLiteral("charge-saved"), body.build());
}

QCoro::Task<QbPaymentResult> QbPaymentsRepository::refundCharge(QString chargeId, double amount) const {
    const Json body = BodyBuilder().set("amount", amount);
    co_return co_await charge(kPayments + QStringLiteral("refund/") + ApiConstants::segment(chargeId), body);
}

const state::Provider<std::shared_ptr<QbPaymentsRepository>>& qbPaymentsRepositoryProvider() {
    static const state::Provider<std::shared_ptr<QbPaymentsRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<QbPaymentsRepository>(watchDirectClient(ref)); },
        {QStringLiteral("qbPaymentsRepositoryProvider"), true});
    return provider;
}

}  // namespace hm
