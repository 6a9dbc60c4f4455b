#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// A client of a grouping suggestion.
struct GroupingClient {
    QString id;
    QString name;
    std::optional<QString> email;

    static GroupingClient fromJson(const Json& json);
};

// A set of existing clients that share a business e-mail domain and so belong to one account; with
// an existing account, the clients are proposed for it instead of a new one.
struct AccountGroupingSuggestion {
    QString domain;  // the e-mail domain the clients share
    QString suggestedName;
    QString suggestedType = QStringLiteral("contractor");  // an account type slug
    std::optional<QString> existingAccountId;
    std::optional<QString> existingAccountName;
    qint64 clientCount = 0;
    std::vector<GroupingClient> clients;

    static AccountGroupingSuggestion fromJson(const Json& json);
};

// The answer of the account grouping assistant.
struct AccountGroupingResult {
    std::vector<AccountGroupingSuggestion> suggestions;
    qint64 groupableClients = 0;
    qint64 unassignedClients = 0;

    static AccountGroupingResult fromJson(const Json& json);
};

}  // namespace hm
