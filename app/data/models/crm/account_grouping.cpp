#include "data/models/crm/account_grouping.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

GroupingClient GroupingClient::fromJson(const Json& json) {
    const JsonReader r(json);
    GroupingClient g;
    g.id = r.id("id");
    g.name = r.textOr("name", QString());
    g.email = r.optText("email");
    r.expect("phone", JsonReader::Kind::text);
    return g;
}

AccountGroupingSuggestion AccountGroupingSuggestion::fromJson(const Json& json) {
    const JsonReader r(json);
    const auto existingObject = r.optObject("existing_account");
    std::optional<JsonReader> existing;
    if (existingObject) existing.emplace(existingObject->get());
    AccountGroupingSuggestion s;
    s.domain = r.textOr("domain", QString());
    s.suggestedName = r.textOr("suggested_name", QString());
    s.suggestedType = r.textOr("suggested_type", QStringLiteral("contractor"));
    s.existingAccountId = existing ? existing->optId("id") : std::nullopt;
    s.existingAccountName = existing ? existing->optText("name") : std::nullopt;
    s.clientCount = r.truncIntOr("client_count", 0);
    s.clients = r.listOf<GroupingClient>("clients");
    return s;
}

AccountGroupingResult AccountGroupingResult::fromJson(const Json& json) {
    const JsonReader r(json);
    const JsonValue metaObject = r.optObject("meta").value_or(JsonValue(Json::object()));
    const JsonReader meta(metaObject.get());
    meta.expect("groups_total", JsonReader::Kind::number);
    AccountGroupingResult g;
    g.suggestions = r.listOf<AccountGroupingSuggestion>("suggestions");
    g.groupableClients = meta.truncIntOr("groupable_clients", 0);
    g.unassignedClients = meta.truncIntOr("unassigned_clients", 0);
    return g;
}

}  // namespace hm
