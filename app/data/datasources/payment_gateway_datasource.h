#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json_value.h"
#include "data/models/integration/payment_gateway_config.h"

namespace hm {

// The company's payment gateways. Credentials pass through unchanged; nothing here stores or logs them.
class PaymentGatewayDatasource : public BaseDataSource {
public:
    explicit PaymentGatewayDatasource(std::shared_ptr<ApiClient> client)
        : BaseDataSource(std::move(client)) {}

    QCoro::Task<QList<PaymentGatewayConfig>> getGateways() const;
    QCoro::Task<void> configureGateway(QString gateway, Json body) const;
    QCoro::Task<void> updateGateway(QString gateway, Json body) const;
    QCoro::Task<void> disconnectGateway(QString gateway) const;
    // The test outcome: "data" with the answer's "message" and "success" laid over it, else the answer.
    QCoro::Task<Json> testGateway(QString gateway, std::optional<Json> credentials,
                                  std::optional<QString> environment) const;
};

const state::Provider<std::shared_ptr<PaymentGatewayDatasource>>& paymentGatewayDatasourceProvider();

}  // namespace hm
