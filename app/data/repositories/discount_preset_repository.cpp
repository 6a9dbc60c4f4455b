#include "data/repositories/discount_preset_repository.h"

#include "core/config/api_constants.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/base_datasource.h"
#include "data/datasources/body_builder.h"

namespace hm {
namespace {

QString presetPath(const QString& id) {
    return QStringLiteral("/discount-presets/") + ApiConstants::segment(id);
}

QCoro::Task<QList<DiscountPreset>> presetsOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return BaseDataSource::convertAll<DiscountPreset>(ResponseEnvelope::rows(response.data));
}

}  // namespace

QCoro::Task<QList<DiscountPreset>> DiscountPresetRepository::getDiscountPresets() const {
    const QString path = QStringLiteral("/discount-presets");
    auto call = client_->get(path);
    return presetsOf(std::move(call));
}

QCoro::Task<DiscountPreset> DiscountPresetRepository::createDiscountPreset(QString name, QString type,
                                                                           double value,
                                                                           std::optional<QString> color,
                                                                           bool isActive) const {
    const Json body = BodyBuilder()
                          .set("name", name)
                          .set("type", type)
                          .set("value", value)
                          .opt("color", color)
                          .set("is_active", isActive);
    const QString path = QStringLiteral("/discount-presets");
    auto call = client_->post(path, body);
    return answers::dataRecordOf<DiscountPreset>(std::move(call));
}

QCoro::Task<DiscountPreset> DiscountPresetRepository::updateDiscountPreset(
    QString id, std::optional<QString> name, std::optional<QString> type, std::optional<double> value,
    std::optional<QString> color, std::optional<bool> isActive) const {
    const Json body = BodyBuilder()
                          .opt("name", name)
                          .opt("type", type)
                          .opt("value", value)
                          .opt("color", color)
                          .opt("is_active", isActive);
    const QString path = presetPath(id);
    auto call = client_->put(path, body);
    return answers::dataRecordOf<DiscountPreset>(std::move(call));
}

QCoro::Task<void> DiscountPresetRepository::deleteDiscountPreset(QString id) const {
    const QString path = presetPath(id);
    auto call = client_->del(path);
    return answers::nothingOf(std::move(call));
}

const state::Provider<std::shared_ptr<DiscountPresetRepository>>& discountPresetRepositoryProvider() {
    static const state::Provider<std::shared_ptr<DiscountPresetRepository>> provider(
        [](state::Ref& ref) {
            return std::make_shared<DiscountPresetRepository>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("discountPresetRepositoryProvider"), true});
    return provider;
}

}  // namespace hm
