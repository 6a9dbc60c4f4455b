#include "data/datasources/time_clock_report_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"

namespace hm {

TimeClockReportDatasource::TimeClockReportDatasource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<TimeClockReportConfig>> TimeClockReportDatasource::getConfigs() const {
    auto call = get(QStringLiteral("/time-clock-reports"));
    const HttpResponse response = co_await std::move(call);
    co_return convertAll<TimeClockReportConfig>(answers::dataRows(response));
}

QCoro::Task<TimeClockReportConfig> TimeClockReportDatasource::createConfig(
    QString frequency, QStringList recipients, QString sendAt, std::optional<QString> dayOfWeek,
    std::optional<qint64> dayOfMonth) const {
    BodyBuilder body;
    body.set("frequency", frequency)
        .set("recipients", recipients)
        .set("is_enabled", true)
        .set("send_at", sendAt);
    body.opt("day_of_week", dayOfWeek).opt("day_of_month", dayOfMonth);
    auto call = post(QStringLiteral("/time-clock-reports"), body.build());
    return answers::dataRecordOf<TimeClockReportConfig>(std::move(call));
}

QCoro::Task<TimeClockReportConfig> TimeClockReportDatasource::updateConfig(QString id, Changes c) const {
    BodyBuilder body;
    body.opt("frequency", c.frequency).opt("recipients", c.recipients).opt("is_enabled", c.isEnabled);
    body.opt("day_of_week", c.dayOfWeek).opt("day_of_month", c.dayOfMonth).opt("send_at", c.sendAt);
    auto call = put(QStringLiteral("/time-clock-reports/") + segment(id), body.build());
    return answers::dataRecordOf<TimeClockReportConfig>(std::move(call));
}

QCoro::Task<void> TimeClockReportDatasource::deleteConfig(QString id) const {
    auto call = del(QStringLiteral("/time-clock-reports/") + segment(id));
    return answers::nothingOf(std::move(call));
}

const state::Provider<std::shared_ptr<TimeClockReportDatasource>>& timeClockReportDatasourceProvider() {
    static const state::Provider<std::shared_ptr<TimeClockReportDatasource>> provider([](state::Ref& ref) {
        return std::make_shared<TimeClockReportDatasource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
