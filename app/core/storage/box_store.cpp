#include "core/storage/box_store.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "core/storage/store_error.h"

namespace hm {
namespace {

const QString kConnection = QStringLiteral("hm_box_store");

std::unique_ptr<BoxStore>& sharedStore() {
    static std::unique_ptr<BoxStore> store;
    return store;
}

[[noreturn]] void fail(const QString& what, const QSqlError& error) {
    throw StoreError(QStringLiteral("%1: %2").arg(what, error.text()));
}

void exec(QSqlQuery& query, const QString& what) {
    if (!query.exec()) fail(what, query.lastError());
}

// Box names come from code, but table names cannot be bound, so anything outside [a-z0-9_] is replaced
// by a digest rather than trusted.
QString tableFor(const QString& name) {
    static const QString allowed = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789_");
    bool plain = !name.isEmpty() && name.size() <= 48;
    for (QChar c : name) plain = plain && allowed.contains(c);
    if (plain) return QStringLiteral("box_") + name;
    return QStringLiteral("box_") +
           QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

// The smallest text greater than every text that starts with the prefix.
QString upperBound(const QString& prefix) {
    QString bound = prefix;
    while (!bound.isEmpty()) {
        const QChar last = bound.back();
        if (last.unicode() < 0xFFFF) {
            bound.back() = QChar(last.unicode() + 1);
            return bound;
        }
        bound.chop(1);
    }
    return {};
}

}  // namespace

Box::Box(QString connection, QString table, QString name)
    : connection_(std::move(connection)), table_(std::move(table)), name_(std::move(name)) {}

QSqlDatabase Box::db() const { return QSqlDatabase::database(connection_, false); }

std::optional<QByteArray> Box::get(const QString& key) const {
    QSqlQuery query(db());
    query.prepare(QStringLiteral("SELECT value FROM %1 WHERE key = ?").arg(table_));
    query.addBindValue(key);
    exec(query, QStringLiteral("Reading box %1").arg(name_));
    if (!query.next()) return std::nullopt;
    return query.value(0).toByteArray();
}

void Box::put(const QString& key, const QByteArray& value) { putAll({{key, value}}); }

void Box::putAll(const std::vector<std::pair<QString, QByteArray>>& entries) {
    QSqlDatabase database = db();
    if (!database.transaction()) fail(QStringLiteral("Writing box %1").arg(name_), database.lastError());
    QSqlQuery query(database);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (key, value) VALUES (?, ?)").arg(table_));
    for (const auto& [key, value] : entries) {
        query.addBindValue(key);
        query.addBindValue(value);
        if (!query.exec()) {
            const QSqlError error = query.lastError();
            database.rollback();
            fail(QStringLiteral("Writing box %1").arg(name_), error);
        }
    }
    if (!database.commit()) {
        const QSqlError error = database.lastError();
        database.rollback();
        fail(QStringLiteral("Committing box %1").arg(name_), error);
    }
}

void Box::remove(const QString& key) {
    QSqlQuery query(db());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE key = ?").arg(table_));
    query.addBindValue(key);
    exec(query, QStringLiteral("Removing from box %1").arg(name_));
}

void Box::clear() {
    QSqlQuery query(db());
    query.prepare(QStringLiteral("DELETE FROM %1").arg(table_));
    exec(query, QStringLiteral("Clearing box %1").arg(name_));
}

QStringList Box::keys() const { return keysWithPrefix(QString()); }

QStringList Box::keysWithPrefix(const QString& prefix) const {
    QSqlQuery query(db());
    const QString bound = upperBound(prefix);
    if (prefix.isEmpty()) {
        query.prepare(QStringLiteral("SELECT key FROM %1 ORDER BY key").arg(table_));
    } else if (bound.isEmpty()) {
        query.prepare(QStringLiteral("SELECT key FROM %1 WHERE key >= ? ORDER BY key").arg(table_));
        query.addBindValue(prefix);
    } else {
        query.prepare(QStringLiteral("SELECT key FROM %1 WHERE key >= ? AND key < ? ORDER BY key").arg(table_));
        query.addBindValue(prefix);
        query.addBindValue(bound);
    }
    exec(query, QStringLiteral("Listing box %1").arg(name_));
    QStringList keys;
    while (query.next()) keys << query.value(0).toString();
    return keys;
}

int Box::count() const {
    QSqlQuery query(db());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table_));
    exec(query, QStringLiteral("Counting box %1").arg(name_));
    return query.next() ? query.value(0).toInt() : 0;
}

BoxStore::BoxStore(QString path) : path_(std::move(path)), connection_(kConnection) {}

void BoxStore::init(const QString& path) {
    if (sharedStore()) return;
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    database.setDatabaseName(path);
    if (!database.open()) {
        const QSqlError error = database.lastError();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
        fail(QStringLiteral("The box store cannot be opened at %1").arg(path), error);
    }
    QSqlQuery pragma(database);
    for (const char* statement : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA busy_timeout=2000"}) {
        if (!pragma.exec(QString::fromLatin1(statement))) {
            const QSqlError error = pragma.lastError();
            database.close();
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(kConnection);
            fail(QStringLiteral("The box store cannot be opened at %1").arg(path), error);
        }
    }
    // Caches and the offline queue are the user's own data: readable by the user only.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sharedStore().reset(new BoxStore(path));
}

bool BoxStore::isOpen() { return sharedStore() != nullptr; }

BoxStore& BoxStore::instance() {
    if (!sharedStore()) throw StoreError(QStringLiteral("The box store is not open"));
    return *sharedStore();
}

void BoxStore::closeForTesting() {
    if (!sharedStore()) return;
    sharedStore().reset();
    {
        QSqlDatabase database = QSqlDatabase::database(kConnection, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
}

Box BoxStore::box(const QString& name) {
    const QString table = tableFor(name);
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (key TEXT PRIMARY KEY, value BLOB NOT NULL)")
                        .arg(table))) {
        fail(QStringLiteral("Opening box %1").arg(name), query.lastError());
    }
    return Box(connection_, table, name);
}

}  // namespace hm
