#include "data/datasources/quote_templates_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

QCoro::Task<std::vector<QuoteTemplate>> quoteTemplatesOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    std::vector<QuoteTemplate> templates;
    const JsonReader answer(answers::body(response));
    if (!answer.has("data")) co_return templates;
    const std::optional<std::vector<JsonValue>> rows = answer.objectsIfList("data");
    if (!rows) JsonReader::throwType("data", "a list", answer.find("data"));
    for (const JsonValue& row : *rows) templates.push_back(QuoteTemplate::fromJson(row.get()));
    co_return templates;
}

}  // namespace

QuoteTemplatesDataSource::QuoteTemplatesDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<std::vector<QuoteTemplate>> QuoteTemplatesDataSource::list() const {
    auto call = get(QStringLiteral("/quote-templates"));
    return quoteTemplatesOf(std::move(call));
}

QCoro::Task<void> QuoteTemplatesDataSource::save(QString name, std::vector<QuoteTemplateItem> items) const {
    Json body = JsonWriter().put("name", name).put("items", items).take();
    auto call = post(QStringLiteral("/quote-templates"), std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<void> QuoteTemplatesDataSource::remove(QString savedId) const {
    auto call = del(QStringLiteral("/quote-templates/") + segment(savedId));
    return answers::nothingOf(std::move(call));
}

const state::Provider<std::shared_ptr<QuoteTemplatesDataSource>>& quoteTemplatesDataSourceProvider() {
    static const state::Provider<std::shared_ptr<QuoteTemplatesDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<QuoteTemplatesDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
