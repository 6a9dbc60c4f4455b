#include "data/datasources/sms_log_datasource.h"

#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/json/json.h"

namespace hm {

QCoro::Task<QList<SmsLog>> SmsLogDataSource::getSmsLogs(QString recordId) const {
    QueryBuilder query;
    query.add(QStringLiteral("project_id"), recordId).add(QStringLiteral("type"), QStringLiteral("invoice"));
    const HttpResponse response = co_await get(QStringLiteral("/sms-logs"), query);
    co_return convertAll<SmsLog>(ResponseEnvelope::rows(response.data));
}

const state::Provider<std::shared_ptr<SmsLogDataSource>>& smsLogDataSourceProvider() {
    static const state::Provider<std::shared_ptr<SmsLogDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<SmsLogDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("smsLogDataSourceProvider")});
    return provider;
}

}  // namespace hm
