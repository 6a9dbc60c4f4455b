#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/crm/lead_source.h"

namespace hm {

// The inbound lead sources of the company, for the lead-sources settings.
class LeadSourceDataSource : public BaseDataSource {
public:
    explicit LeadSourceDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<QList<LeadSource>> getSources() const;
    QCoro::Task<LeadSource> createSource(QString name,
                                         std::optional<QString> kanbanStageId = std::nullopt) const;
    // Sends only what is given; `clearStage` sends a null stage whatever `kanbanStageId` says.
    QCoro::Task<LeadSource> updateSource(QString id, bool clearStage = false,
                                         std::optional<Json> fieldMap = std::nullopt,
                                         std::optional<bool> isActive = std::nullopt,
                                         std::optional<QString> kanbanStageId = std::nullopt) const;
    QCoro::Task<void> deleteSource(QString id) const;
    QCoro::Task<LeadSource> regenerateToken(QString id) const;
    // Creates (true) or removes (false) the source's signing secret.
    QCoro::Task<LeadSource> setSigning(QString id, bool enabled) const;
    QCoro::Task<LeadSourceSample> getSample(QString id) const;
};

const state::Provider<std::shared_ptr<LeadSourceDataSource>>& leadSourceDataSourceProvider();

}  // namespace hm
