#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "core/state/provider.h"
#include "data/json/json_fwd.h"

namespace hm {

class HttpClient;

// A job's money (summary, budget, revisions, change orders, allocations), the company's cost codes and the
// schedule impacts of change orders, on the direct road: failures reach the caller as the client's
// TransportError. The answers stay maps, read key by key by the money screens.
class JobMoneyRepository {
public:
    explicit JobMoneyRepository(std::shared_ptr<HttpClient> client);

    QCoro::Task<Json> summary(QString projectId) const;
    QCoro::Task<QList<Json>> codes() const;
    // `path` below the job's money ("budget", "change-orders/7/send" ...). "confirmed_by_user" carries the
    // user's own answer to the screen's confirmation; the caller's body is not changed.
    QCoro::Task<void> write(QString projectId, QString path, Json body, bool confirmedByUser,
                            QByteArray method = "POST") const;
    // A new cost code without `id`, else a change of that code.
    QCoro::Task<void> saveCode(Json body, std::optional<QString> id = std::nullopt) const;
    QCoro::Task<QList<Json>> scheduleImpacts(QString projectId) const;

private:
    std::shared_ptr<HttpClient> client_;
};

// A loosely typed list as maps: nothing gives none; an element that is no map fails.
QList<Json> moneyRows(const Json* value);
// A loosely typed amount: a number as it is, else its text read as a real; unreadable and nothing give 0.
double moneyNumber(const Json* value);

// How often shown change-order schedule impacts are read again.
inline constexpr std::chrono::milliseconds kScheduleImpactsRefresh{30000};

using JobMoneyFamily = state::FutureProviderFamily<Json, QString>;
using ScheduleImpactsFamily = state::FutureProviderFamily<QList<Json>, QString>;

const state::Provider<std::shared_ptr<JobMoneyRepository>>& jobMoneyRepositoryProvider();
// By project id.
const JobMoneyFamily& jobMoneyProvider();
const state::FutureProvider<QList<Json>>& jobCostCodesProvider();
// By project id; read again every kScheduleImpactsRefresh while watched.
const ScheduleImpactsFamily& changeOrderScheduleImpactsProvider();

}  // namespace hm
