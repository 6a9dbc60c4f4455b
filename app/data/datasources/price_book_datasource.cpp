#include "data/datasources/price_book_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/json/json_reader.h"

namespace hm {

PriceBookDataSource::PriceBookDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<Json> PriceBookDataSource::list(QString q, std::optional<QString> category, bool all) const {
    QueryBuilder query;
    if (!q.isEmpty()) query.add(QStringLiteral("q"), q);
    query.opt(QStringLiteral("category"), category);
    if (all) query.add(QStringLiteral("all"), 1);
    auto call = get(QStringLiteral("/price-book"), query);
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PriceBookDataSource::saveSettings(Json data) const {
    auto call = put(QStringLiteral("/price-book/settings"), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<qint64> PriceBookDataSource::adjust(std::optional<QString> category, double percent) const {
    Json body = BodyBuilder().set("percent", percent).opt("category", category);
    auto call = post(QStringLiteral("/price-book/adjust"), std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return JsonReader(answers::dataMap(response)).truncInt("adjusted");
}

QCoro::Task<Json> PriceBookDataSource::importCsv(QByteArray bytes, QString name,
                                                 QList<QPair<QString, QString>> map) const {
    MultipartBody form;
    form.addBytes(QStringLiteral("file"), name, bytes);
    for (const auto& [field, column] : map)
        form.addField(QStringLiteral("map[") + field + QLatin1Char(']'), column);
    auto call = postForm(QStringLiteral("/price-book/import"), std::move(form));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PriceBookDataSource::saveTask(std::optional<QString> id, Json data) const {
    auto call = id ? put(QStringLiteral("/price-book/tasks/") + segment(*id), std::move(data))
                   : post(QStringLiteral("/price-book/tasks"), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<void> PriceBookDataSource::deleteTask(QString id) const {
    auto call = del(QStringLiteral("/price-book/tasks/") + segment(id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<Json> PriceBookDataSource::budget() const {
    auto call = get(QStringLiteral("/price-book/budget"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PriceBookDataSource::previewBudget(Json data) const {
    auto call = post(QStringLiteral("/price-book/budget/preview"), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PriceBookDataSource::saveBudget(Json data) const {
    auto call = put(QStringLiteral("/price-book/budget"), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PriceBookDataSource::createProposal(Json data) const {
    auto call = post(QStringLiteral("/proposals"), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PriceBookDataSource::updateProposal(QString id, Json data) const {
    auto call = put(QStringLiteral("/proposals/") + segment(id), std::move(data));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PriceBookDataSource::quote(QString id) const {
    auto call = get(QStringLiteral("/proposals/") + segment(id));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PriceBookDataSource::accept(QString id, Json selectedOptions, QString name,
                                              QString signature) const {
    Json body =
        BodyBuilder().set("selected_options", selectedOptions).set("name", name).set("signature", signature);
    auto call =
        post(QStringLiteral("/proposals/") + segment(id) + QStringLiteral("/accept"), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QString> PriceBookDataSource::link(QString id) const {
    auto call = post(QStringLiteral("/proposals/") + segment(id) + QStringLiteral("/link"));
    const HttpResponse response = co_await std::move(call);
    co_return answers::requiredText(answers::dataMap(response), "url");
}

QCoro::Task<Json> PriceBookDataSource::feePreview(double amount) const {
    QueryBuilder query;
    query.add(QStringLiteral("amount"), amount).add(QStringLiteral("method"), "card");
    auto call = get(QStringLiteral("/payments/fee-preview"), query);
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> PriceBookDataSource::payout(QString id) const {
    auto call = get(QStringLiteral("/payments/") + segment(id) + QStringLiteral("/payout"));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<PriceBookDataSource>>& priceBookDataSourceProvider() {
    static const state::Provider<std::shared_ptr<PriceBookDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<PriceBookDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
