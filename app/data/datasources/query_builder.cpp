#include "data/datasources/query_builder.h"

#include <QLocale>

namespace hm {

QueryBuilder& QueryBuilder::add(const QString& key, const QString& value) {
    pairs_.append({key, value});
    return *this;
}

QueryBuilder& QueryBuilder::add(const QString& key, qint64 value) {
    return add(key, QString::number(value));
}

QueryBuilder& QueryBuilder::add(const QString& key, bool value) {
    return add(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QueryBuilder& QueryBuilder::add(const QString& key, double value) {
    return add(key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

QueryBuilder& QueryBuilder::opt(const QString& key, const std::optional<QString>& value) {
    return value ? add(key, *value) : *this;
}

QueryBuilder& QueryBuilder::opt(const QString& key, const std::optional<qint64>& value) {
    return value ? add(key, *value) : *this;
}

QueryBuilder& QueryBuilder::opt(const QString& key, const std::optional<int>& value) {
    return value ? add(key, static_cast<qint64>(*value)) : *this;
}

QueryBuilder& QueryBuilder::opt(const QString& key, const std::optional<bool>& value) {
    return value ? add(key, *value) : *this;
}

QueryBuilder& QueryBuilder::nonEmpty(const QString& key, const std::optional<QString>& value) {
    return value && !value->isEmpty() ? add(key, *value) : *this;
}

QueryBuilder& QueryBuilder::joined(const QString& key, const std::optional<QStringList>& values) {
    return values && !values->isEmpty() ? add(key, values->join(u',')) : *this;
}

QueryBuilder& QueryBuilder::repeated(const QString& key, const QStringList& values) {
    for (const QString& value : values) add(key, value);
    return *this;
}

}  // namespace hm
