#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "data/models/crm/account_grouping.h"

namespace hm {

// One suggestion of the grouping assistant as the user edits it: the name and type of the account to
// create and the clients to link.
struct AccountGroupingRow {
    AccountGroupingSuggestion suggestion;
    QString name;
    QString type;
    bool busy = false;
    quint64 key = 0;  // stays with the row while other rows leave the list
    QStringList selected;

    static AccountGroupingRow from(const AccountGroupingSuggestion& suggestion);
    bool hasExistingAccount() const { return suggestion.existingAccountId.has_value(); }
    int clientTotal() const { return int(suggestion.clients.size()); }
    // Selects every client, or none when all are selected.
    void toggleAll();
    void setClient(const QString& id, bool checked);
    // The search of the assistant: the trimmed, lower-cased query found in the typed name, the suggested
    // name, the existing account's name, the domain or a client's name or e-mail.
    bool matches(const QString& query) const;
    // What an approve would send, or nothing when it cannot run (no selection, or no name for a new account).
    bool canApprove(bool linkExisting) const;
};

QList<AccountGroupingRow> groupingRows(const AccountGroupingResult& result);

}  // namespace hm
