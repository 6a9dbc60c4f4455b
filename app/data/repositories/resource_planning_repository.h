#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/json/json_fwd.h"

namespace hm {

class HttpClient;

// The labour plan of a week, on the direct road; answers stay maps.
class ResourcePlanningRepository {
public:
    explicit ResourcePlanningRepository(std::shared_ptr<HttpClient> client);

    QCoro::Task<Json> week(QString from) const;
    // No hours clears the task's budget (sent as null).
    QCoro::Task<Json> saveHours(QString taskId, std::optional<double> hours) const;

private:
    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<ResourcePlanningRepository>>& resourcePlanningRepositoryProvider();

}  // namespace hm
