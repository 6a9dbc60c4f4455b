#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// An API token of the company for outside automation. Read-only; the secret value is never part of it.
struct ApiToken {
    QString id;
    QString name;
    std::optional<QStringList> permissions;  // scope keys; absent differs from none
    std::optional<DateTime> lastUsedAt;
    std::optional<DateTime> expiresAt;
    bool isActive = true;
    DateTime createdAt;

    static ApiToken fromJson(const Json& json);

    // True when the expiry lies strictly before now; a token without one never expires.
    bool isExpired() const;
};

// A permission scope a token can hold. Read-only.
struct ApiTokenScope {
    QString scope;
    QString description;

    static ApiTokenScope fromJson(const Json& json);
};

// The answer to creating a token. `plainToken` is the secret in full, given only here so the user can
// copy it once: it is never logged, stored or written anywhere.
struct ApiTokenCreateResult {
    ApiToken token;
    QString plainToken;

    static ApiTokenCreateResult fromJson(const Json& json);
};

}  // namespace hm
