#pragma once

#include <QString>

#include "core/network/json_value.h"

namespace hm {

// Keeps secrets out of support tickets and logs: values under secret-looking keys (passwords, tokens,
// secrets, API and private keys, card fields) become "***" at any depth, and so do such query parameters.
bool isSecretKey(const QString& key);
Json maskSecrets(const Json& value);
// A route or URL with the values of secret query parameters replaced.
QString maskSecretQuery(const QString& location);
// Paths whose request bodies never leave the app in a report: sign-in and account credentials, settings
// of integrations, payment data.
bool isSensitivePath(const QString& path);

}  // namespace hm
