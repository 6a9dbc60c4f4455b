#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// The company's text-message service: a service call's texts, texting its invoice, and the company's
// registration for sending texts. The maps belong to the cards that show them.
class SmsServiceDataSource : public BaseDataSource {
public:
    explicit SmsServiceDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<Json> thread(QString serviceCallId) const;
    // The backend's result code ("sent", "opted_out", ...), exactly as given.
    QCoro::Task<QString> textInvoice(QString serviceCallId) const;
    QCoro::Task<Json> registration() const;
    QCoro::Task<Json> saveRegistration(Json form) const;
    QCoro::Task<Json> submitRegistration(Json form) const;
};

const state::Provider<std::shared_ptr<SmsServiceDataSource>>& smsServiceDataSourceProvider();

}  // namespace hm
