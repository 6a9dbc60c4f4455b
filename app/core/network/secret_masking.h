#pragma once

#include <QString>

#include "core/network/json_value.h"

namespace hm {

// Keeps secrets out of support tickets and logs: values under secret-looking keys (passwords, tokens,
// secrets, API and private keys, card fields) become "***" at any depth, and so do such query parameters.
bool isSecretKey(const QString& key);
Json maskSecrets(const Json& value);
// A request path, route or URL as it may leave the process (log lines, reports, tickets, stored keys):
// values of secret query and fragment parameters become "***", and so does every path segment that
// carries a token: one shaped like a generated secret anywhere, and on a sensitive path every segment
// that is not an endpoint name, a version or a record number ("/invitations/***/accept").
QString maskSecretLocation(const QString& location);
// Paths whose request bodies never leave the app in a report and whose values are masked in every
// location: sign-in and account credentials, invitations, settings of integrations, payment data.
bool isSensitivePath(const QString& path);

}  // namespace hm
