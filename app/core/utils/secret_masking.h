#pragma once

#include <QJsonValue>
#include <QString>

namespace hm {

// Keys whose values are secrets (passwords, tokens, keys, card fields). Their values never reach logs,
// support tickets or crash reports: they are replaced by kMaskedValue.
bool isSensitiveKey(const QString& key);
// A copy with the value of every sensitive key replaced, at any depth of objects and arrays.
QJsonValue maskSecrets(const QJsonValue& value);

inline constexpr char kMaskedValue[] = "***";

}  // namespace hm
