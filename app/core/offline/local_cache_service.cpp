#include "core/offline/local_cache_service.h"

#include <QStringList>
#include <exception>

#include "core/log/debug_console.h"
#include "core/network/json_value.h"
#include "core/network/untrusted_json.h"
#include "core/time/clock.h"

namespace hm {
namespace {

bool isLockContention(const QString& error) {
    static const QStringList signs = {"errno = 32", "errno = 33", "being used by another process",
                                      "locked a portion of the file", "lockfile"};
    const QString lower = error.toLower();
    for (const QString& sign : signs)
        if (lower.contains(sign)) return true;
    return false;
}

std::optional<QDateTime> isoTime(const QString& text) {
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

}  // namespace

LocalCacheService::LocalCacheService(BoxOpener open) : open_(std::move(open)) {
    if (!open_) open_ = [](const QString& name) { return BoxStore::instance().box(name); };
}

void LocalCacheService::initialize() {
    if (initialized_) return;
    try {
        for (const char* name : {"pieces_cache", "companies_cache", "stone_types_cache", "favorites_cache"})
            open_(QString::fromLatin1(name));
        searchResults_ = open_(QStringLiteral("search_results_cache"));
        metadata_ = open_(QStringLiteral("cache_metadata"));
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        if (!isLockContention(message)) {
            debugPrint(QStringLiteral("Error initializing LocalCacheService: ") + message);
            throw;
        }
        debugPrint(QStringLiteral("LocalCacheService unavailable (file lock contention): ") + message);
        initialized_ = true;
        return;
    }
    initialized_ = true;
    cleanExpiredEntries();
}

void LocalCacheService::cleanExpiredEntries() {
    if (!initialized_) initialize();
    if (!searchResults_) return;
    const QDateTime now = Clock::instance().now();
    int removed = 0;
    for (const QString& key : searchResults_->keys()) {
        const auto raw = searchResults_->get(key);
        if (!raw) continue;
        Json entry;
        readUntrustedJson(std::string_view(raw->constData(), size_t(raw->size())), &entry);
        const Json cachedAt = entry.is_object() ? entry.value("cachedAt", Json()) : Json();
        const Json ttl = entry.is_object() ? entry.value("ttlMinutes", Json()) : Json();
        const auto since = cachedAt.is_string() ? isoTime(QString::fromStdString(cachedAt.get<std::string>()))
                                                : std::nullopt;
        // An entry that cannot be read cannot be trusted to be fresh either.
        const bool expired =
            !since || !ttl.is_number_integer() || since->msecsTo(now) > ttl.get<qint64>() * 60 * 1000;
        if (!expired) continue;
        searchResults_->remove(key);
        ++removed;
    }
    if (removed > 0) debugPrint(QStringLiteral("Cleaned %1 expired cache entries").arg(removed));
}

std::optional<QDateTime> LocalCacheService::getLastSyncTime() {
    if (!metadata_) return std::nullopt;
    const auto raw = metadata_->get(QStringLiteral("lastSync"));
    if (!raw) return std::nullopt;
    return isoTime(QString::fromUtf8(*raw));
}

}  // namespace hm
