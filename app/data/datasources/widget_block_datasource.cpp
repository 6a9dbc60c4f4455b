#include "data/datasources/widget_block_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"
#include "data/repositories/repository_value.h"

namespace hm {

QCoro::Task<std::vector<Json>> WidgetBlockDataSource::list() const {
    const HttpResponse response = co_await get(QStringLiteral("/widget-blocks"));
    const QList<Json> rows = answers::dataRows(response);
    co_return std::vector<Json>(rows.begin(), rows.end());
}

QCoro::Task<void> WidgetBlockDataSource::block(QString email, std::optional<QString> reason) const {
    const Json body = BodyBuilder().set("email", email).nonEmpty("reason", reason);
    co_await post(QStringLiteral("/widget-blocks"), body);
}

QCoro::Task<void> WidgetBlockDataSource::unblock(QString blockId) const {
    co_await del(ApiConstants::widgetBlockById(blockId));
}

QCoro::Task<bool> WidgetBlockDataSource::unblockEmail(QString email) const {
    const std::vector<Json> blocks = co_await list();
    const QString wanted = email.toLower();
    for (const Json& block : blocks) {
        const Json* address = ResponseEnvelope::find(block, "email");
        if (!address || !address->is_string() ||
            QString::fromStdString(address->get<std::string>()).toLower() != wanted)
            continue;
        // A block without a usable id cannot be addressed: sending "/widget-blocks/" or ".../null" would
        // ask the backend for something else than this block.
        const Json* id = ResponseEnvelope::find(block, "id");
        QString blockId;
        if (id && id->is_string()) blockId = QString::fromStdString(id->get<std::string>());
        if (id && id->is_number_integer()) blockId = QString::fromStdString(id->dump());
        if (blockId.trimmed().isEmpty()) co_return false;
        co_await unblock(blockId);
        co_return true;
    }
    co_return false;
}

const state::Provider<std::shared_ptr<WidgetBlockDataSource>>& widgetBlockDataSourceProvider() {
    static const state::Provider<std::shared_ptr<WidgetBlockDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<WidgetBlockDataSource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("widgetBlockDataSourceProvider")});
    return provider;
}

const state::FutureProvider<std::vector<Json>>& widgetBlocksProvider() {
    static const state::FutureProvider<std::vector<Json>> provider =
        repositoryValue(QStringLiteral("widgetBlocksProvider"), widgetBlockDataSourceProvider(),
                        &WidgetBlockDataSource::list, false);
    return provider;
}

}  // namespace hm
