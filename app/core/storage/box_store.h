#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace hm {

// One named box: a key-value table of the box store. Every write is committed before it returns.
class Box {
public:
    Box(QString connection, QString table, QString name);

    const QString& name() const { return name_; }
    std::optional<QByteArray> get(const QString& key) const;
    void put(const QString& key, const QByteArray& value);
    // Several writes in one transaction: all of them or none reach the disk.
    void putAll(const std::vector<std::pair<QString, QByteArray>>& entries);
    void remove(const QString& key);
    void clear();
    QStringList keys() const;
    // Keys starting with the prefix, in key order; a bound range, so the prefix is never a pattern.
    QStringList keysWithPrefix(const QString& prefix) const;
    int count() const;

private:
    QSqlDatabase db() const;

    QString connection_;
    QString table_;
    QString name_;
};

// The box store: one SQLite file in the application-support folder, one table per box, WAL journal.
class BoxStore {
public:
    // Opens (creating when needed) the store file; throws StoreError when it cannot be opened.
    static void init(const QString& path);
    static bool isOpen();
    static BoxStore& instance();  // throws StoreError before init
    static void closeForTesting();

    Box box(const QString& name);
    const QString& path() const { return path_; }

private:
    explicit BoxStore(QString path);

    QString path_;
    QString connection_;
};

}  // namespace hm
