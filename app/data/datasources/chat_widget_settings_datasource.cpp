#include "data/datasources/chat_widget_settings_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"

namespace hm {
namespace {

QString widgetPath(const QString& companyId) {
    return QStringLiteral("/companies/") + ApiConstants::segment(companyId) +
           QStringLiteral("/settings/chat-widget");
}

}  // namespace

QCoro::Task<Json> ChatWidgetSettingsDataSource::show(QString companyId) const {
    const HttpResponse response = co_await apiClient()->get(widgetPath(companyId));
    co_return ResponseEnvelope::dataOrBody(response.data);
}

QCoro::Task<Json> ChatWidgetSettingsDataSource::update(QString companyId, Json settings) const {
    const HttpResponse response = co_await apiClient()->put(widgetPath(companyId), std::move(settings));
    co_return ResponseEnvelope::dataOrBody(response.data);
}

const state::Provider<std::shared_ptr<ChatWidgetSettingsDataSource>>& chatWidgetSettingsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<ChatWidgetSettingsDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<ChatWidgetSettingsDataSource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("chatWidgetSettingsDataSourceProvider")});
    return provider;
}

}  // namespace hm
