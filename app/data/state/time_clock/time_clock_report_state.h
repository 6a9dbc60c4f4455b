#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/future_provider.h"
#include "core/state/no_value.h"
#include "data/datasources/time_clock_report_datasource.h"

namespace hm {

// The company's scheduled report e-mails in the backend's order; dropped when no view watches them.
extern const state::FutureProvider<QList<TimeClockReportConfig>> timeClockReportConfigsProvider;

// The only way report schedules change. A success reloads the list; a failure shows as this notifier's
// error, reaches the caller unchanged and reloads nothing.
class TimeClockReportActions : public state::AsyncNotifier<state::NoValue> {
public:
    QCoro::Task<state::NoValue> build(state::Ref& ref) override;

    QCoro::Task<TimeClockReportConfig> create(QString frequency, QStringList recipients,
                                              std::optional<QString> dayOfWeek,
                                              std::optional<qint64> dayOfMonth, QString sendAt);
    QCoro::Task<TimeClockReportConfig> updateConfig(QString id, TimeClockReportDatasource::Changes changes);
    QCoro::Task<> remove(QString id);

private:
    template <class T>
    QCoro::Task<T> run(QCoro::Task<T> call);
};

// Lives for the whole run.
extern const state::AsyncNotifierProvider<TimeClockReportActions> timeClockReportActionsProvider;

}  // namespace hm
