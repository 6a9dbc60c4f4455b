#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/network/request_options.h"

namespace hm {

// Builds the query of one request in the order the keys are added. Keys may repeat and may carry brackets
// ("ids[]"); values travel as text: booleans "true"/"false", integers in decimal, id lists joined by ",".
class QueryBuilder {
public:
    QueryBuilder& add(const QString& key, const QString& value);
    QueryBuilder& add(const QString& key, const char* value) { return add(key, QString::fromUtf8(value)); }
    QueryBuilder& add(const QString& key, qint64 value);
    QueryBuilder& add(const QString& key, int value) { return add(key, static_cast<qint64>(value)); }
    QueryBuilder& add(const QString& key, bool value);
    QueryBuilder& add(const QString& key, double value);

    // Added only when given (an empty text is added too).
    QueryBuilder& opt(const QString& key, const std::optional<QString>& value);
    QueryBuilder& opt(const QString& key, const std::optional<qint64>& value);
    QueryBuilder& opt(const QString& key, const std::optional<int>& value);
    QueryBuilder& opt(const QString& key, const std::optional<bool>& value);
    // Added only when given and not empty.
    QueryBuilder& nonEmpty(const QString& key, const std::optional<QString>& value);
    // The list joined with "," (no spaces) when given and not empty.
    QueryBuilder& joined(const QString& key, const std::optional<QStringList>& values);
    // One pair per element under the same key ("ids[]" = a, "ids[]" = b), in list order.
    QueryBuilder& repeated(const QString& key, const QStringList& values);

    bool isEmpty() const { return pairs_.isEmpty(); }
    const QueryParameters& pairs() const { return pairs_; }
    QueryParameters build() const { return pairs_; }
    operator QueryParameters() const { return pairs_; }  // NOLINT: a builder stands for its query

private:
    QueryParameters pairs_;
};

}  // namespace hm
