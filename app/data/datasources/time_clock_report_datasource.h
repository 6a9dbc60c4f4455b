#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/scheduling/time_clock_report_config.h"

namespace hm {

// The company's scheduled time-clock report e-mails.
class TimeClockReportDatasource : public BaseDataSource {
public:
    struct Changes {
        std::optional<QString> frequency;
        std::optional<QStringList> recipients;
        std::optional<bool> isEnabled;
        std::optional<QString> dayOfWeek;
        std::optional<qint64> dayOfMonth;
        std::optional<QString> sendAt;
    };

    explicit TimeClockReportDatasource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<TimeClockReportConfig>> getConfigs() const;
    // A new report is always created enabled.
    QCoro::Task<TimeClockReportConfig> createConfig(QString frequency, QStringList recipients, QString sendAt,
                                                    std::optional<QString> dayOfWeek,
                                                    std::optional<qint64> dayOfMonth) const;
    // Only the given keys are sent.
    QCoro::Task<TimeClockReportConfig> updateConfig(QString id, Changes changes) const;
    QCoro::Task<void> deleteConfig(QString id) const;
};

const state::Provider<std::shared_ptr<TimeClockReportDatasource>>& timeClockReportDatasourceProvider();

}  // namespace hm
