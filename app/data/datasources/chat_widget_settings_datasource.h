#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// The company's website chat widget settings, passed through as the settings screen keeps them. Sent
// straight through ApiClient: a failure reaches the screen as the client's own TransportError.
class ChatWidgetSettingsDataSource : public BaseDataSource {
public:
    explicit ChatWidgetSettingsDataSource(std::shared_ptr<ApiClient> client)
        : BaseDataSource(std::move(client)) {}

    QCoro::Task<Json> show(QString companyId) const;
    // Gives the settings as the backend saved them.
    QCoro::Task<Json> update(QString companyId, Json settings) const;
};

const state::Provider<std::shared_ptr<ChatWidgetSettingsDataSource>>& chatWidgetSettingsDataSourceProvider();

}  // namespace hm
