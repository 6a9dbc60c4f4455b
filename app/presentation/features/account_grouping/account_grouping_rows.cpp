#include "presentation/features/account_grouping/account_grouping_rows.h"

namespace hm {

AccountGroupingRow AccountGroupingRow::from(const AccountGroupingSuggestion& suggestion) {
    AccountGroupingRow row;
    row.suggestion = suggestion;
    row.name = suggestion.suggestedName;
    row.type = suggestion.suggestedType;
    for (const GroupingClient& client : suggestion.clients)
        if (!row.selected.contains(client.id)) row.selected.append(client.id);
    return row;
}

void AccountGroupingRow::toggleAll() {
    const bool all = selected.size() == clientTotal();
    selected.clear();
    if (all) return;
    for (const GroupingClient& client : suggestion.clients)
        if (!selected.contains(client.id)) selected.append(client.id);
}

void AccountGroupingRow::setClient(const QString& id, bool checked) {
    if (!checked)
        selected.removeAll(id);
    else if (!selected.contains(id))
        selected.append(id);
}

bool AccountGroupingRow::matches(const QString& query) const {
    const QString q = query.trimmed().toLower();
    if (q.isEmpty()) return true;
    const auto has = [&q](const QString& text) { return text.toLower().contains(q); };
    if (has(name) || has(suggestion.suggestedName) || has(suggestion.domain)) return true;
    if (suggestion.existingAccountName && has(*suggestion.existingAccountName)) return true;
    for (const GroupingClient& client : suggestion.clients)
        if (has(client.name) || (client.email && has(*client.email))) return true;
    return false;
}

bool AccountGroupingRow::canApprove(bool linkExisting) const {
    if (selected.isEmpty()) return false;
    if (linkExisting) return hasExistingAccount();
    return !name.trimmed().isEmpty();
}

QList<AccountGroupingRow> groupingRows(const AccountGroupingResult& result) {
    QList<AccountGroupingRow> rows;
    for (const AccountGroupingSuggestion& suggestion : result.suggestions)
        rows.append(AccountGroupingRow::from(suggestion));
    return rows;
}

}  // namespace hm
