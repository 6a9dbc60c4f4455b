#include "data/state/financial/financial_transactions_state.h"

#include "core/network/http_client.h"
#include "core/state/ref.h"
#include "data/json/json.h"
#include "data/repositories/current_company_id_state.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

QueryParameters financialListQuery(const FinancialTransactionsKey& key) {
    QueryParameters query{{QStringLiteral("page"), QStringLiteral("1")},
                          {QStringLiteral("per_page"), QString::number(key.perPage)},
                          {QStringLiteral("sort_by"), key.sortBy},
                          {QStringLiteral("sort_dir"), key.sortDir}};
    const auto add = [&query](const char* name, const std::optional<QString>& value) {
        if (value) query.append({QString::fromLatin1(name), *value});
    };
    add("type", key.type);
    add("status", key.status);
    add("category_id", key.categoryId);
    add("client_id", key.clientId);
    add("due_from", key.dueFrom);
    add("due_to", key.dueTo);
    if (key.search && !key.search->isEmpty()) add("search", key.search);
    return query;
}

// "data" is the list, or an envelope whose own "data" is; anything else is an empty ledger.
QList<FinancialTransaction> financialListItems(const Json& body) {
    QList<FinancialTransaction> items;
    if (!body.is_object()) return items;
    const auto data = body.find("data");
    if (data == body.end()) return items;
    const Json* list = &*data;
    if (data->is_object()) {
        const auto inner = data->find("data");
        if (inner == data->end()) return items;
        list = &*inner;
    }
    if (!list->is_array()) return items;
    for (const Json& item : *list) items.append(FinancialTransaction::fromJson(item));
    return items;
}

}  // namespace

const state::FutureProviderFamily<QList<FinancialTransaction>, FinancialTransactionsKey>
    financialTransactionsProvider(
        [](state::Ref& ref, const FinancialTransactionsKey& key) -> QCoro::Task<QList<FinancialTransaction>> {
            const FinancialTransactionsKey filters = key;
            // The ledger is the current company's: a company switch reads it again.
            ref.watch(currentCompanyIdProvider);
            const std::shared_ptr<HttpClient> client = watchDirectClient(ref);
            auto call = sendDirect(client, "GET", QStringLiteral("/financial/transactions"), {},
                                   financialListQuery(filters));
            const HttpResponse response = co_await std::move(call);
            co_return financialListItems(response.data);
        },
        state::ProviderOptions{QStringLiteral("financialTransactionsProvider"), true});

}  // namespace hm
