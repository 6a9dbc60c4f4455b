#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/sms_log.h"

namespace hm {

// The texts sent for an invoice.
class SmsLogDataSource : public BaseDataSource {
public:
    explicit SmsLogDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    // `recordId` is the invoice's id; the log is always asked for the type "invoice".
    QCoro::Task<QList<SmsLog>> getSmsLogs(QString recordId) const;
};

const state::Provider<std::shared_ptr<SmsLogDataSource>>& smsLogDataSourceProvider();

}  // namespace hm
