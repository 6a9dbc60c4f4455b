#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/future_provider.h"
#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"

namespace hm {

// The website visitors the company blocked from its chat widget; each block is a map with "id" and
// "email", in the backend's order.
class WidgetBlockDataSource : public BaseDataSource {
public:
    explicit WidgetBlockDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    QCoro::Task<std::vector<Json>> list() const;
    QCoro::Task<void> block(QString email, std::optional<QString> reason = std::nullopt) const;
    QCoro::Task<void> unblock(QString blockId) const;
    // Unblocks the first block of `email` (compared in lower case); sends nothing when none matches.
    // Gives whether a block was lifted.
    QCoro::Task<bool> unblockEmail(QString email) const;
};

const state::Provider<std::shared_ptr<WidgetBlockDataSource>>& widgetBlockDataSourceProvider();
// The current blocks; the moderation menu invalidates it after an unban.
const state::FutureProvider<std::vector<Json>>& widgetBlocksProvider();

}  // namespace hm
