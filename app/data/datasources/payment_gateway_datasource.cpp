#include "data/datasources/payment_gateway_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"
#include "data/json/json_reader.h"

namespace hm {

QCoro::Task<QList<PaymentGatewayConfig>> PaymentGatewayDatasource::getGateways() const {
    const QString path = QStringLiteral("/payment-gateways");
    const HttpResponse response = co_await get(path);
    const Json* data = ResponseEnvelope::find(ResponseEnvelope::body(response.data), "data");
    if (!data || !data->is_array()) ResponseEnvelope::typeFailure("data", "expected a list");
    co_return convertAll<PaymentGatewayConfig>(ResponseEnvelope::rows(response.data));
}

QCoro::Task<void> PaymentGatewayDatasource::configureGateway(QString gateway, Json body) const {
    const QString path = ApiConstants::paymentGatewayById(gateway);
    co_await post(path, body);
}

QCoro::Task<void> PaymentGatewayDatasource::updateGateway(QString gateway, Json body) const {
    const QString path = ApiConstants::paymentGatewayById(gateway);
    co_await put(path, body);
}

QCoro::Task<void> PaymentGatewayDatasource::disconnectGateway(QString gateway) const {
    const QString path = ApiConstants::paymentGatewayById(gateway);
    co_await del(path);
}

QCoro::Task<Json> PaymentGatewayDatasource::testGateway(QString gateway, std::optional<Json> credentials,
                                                        std::optional<QString> environment) const {
    BodyBuilder body;
    if (credentials && !credentials->empty()) body.set("credentials", *credentials);
    body.always("environment", environment);
    const QString path = ApiConstants::paymentGatewayTest(gateway);
    const HttpResponse response = co_await post(path, body.build());
    const Json& answer = ResponseEnvelope::body(response.data);
    const Json* data = ResponseEnvelope::find(answer, "data");
    if (!data || !data->is_object()) co_return answer;
    Json result = *data;
    for (const char* key : {"message", "success"}) {
        if (ResponseEnvelope::has(answer, key)) result[key] = answer.at(key);
    }
    co_return result;
}

const state::Provider<std::shared_ptr<PaymentGatewayDatasource>>& paymentGatewayDatasourceProvider() {
    static const state::Provider<std::shared_ptr<PaymentGatewayDatasource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<PaymentGatewayDatasource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("paymentGatewayDatasourceProvider")});
    return provider;
}

}  // namespace hm
