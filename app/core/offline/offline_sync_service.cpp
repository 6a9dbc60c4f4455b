#include "core/offline/offline_sync_service.h"

#include <QCoro/QCoroSignal>
#include <QCryptographicHash>
#include <QNetworkInformation>
#include <QRegularExpression>
#include <QUrl>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/network/http_client.h"
#include "core/network/multipart_body.h"
#include "core/network/transport_error.h"
#include "core/network/untrusted_json.h"
#include "core/offline/field_offline_protocol.h"
#include "core/offline/offline_keys.h"
#include "core/offline/offline_state_error.h"
#include "core/storage/store_error.h"
#include "core/utils/app_state_tracker.h"

namespace hm {
using offline::dumped;
using offline::opKey;
using offline::text;

namespace {

constexpr std::chrono::milliseconds kDebounce{600};
constexpr std::chrono::milliseconds kPoll{30000};

}  // namespace

OfflineSyncService::OfflineSyncService(std::shared_ptr<HttpClient> client, bool enabled,
                                       StoreOpener openStore, UserIdSource userId, QObject* parent)
    : QObject(parent)
    , client_(std::move(client))
    , enabled_(enabled)
    , openStore_(std::move(openStore))
    , userId_(std::move(userId)) {
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounce);
    pollTimer_.setInterval(kPoll);
    connect(&debounce_, &QTimer::timeout, this, [this] { manualSync(); });
    connect(&pollTimer_, &QTimer::timeout, this, [this] {
        if (AppStateTracker::instance().isForeground()) manualSync();
    });
}

OfflineSyncService::~OfflineSyncService() {
    dispose();
}

QString OfflineSyncService::storeName(const QString& apiBaseUrl) {
    const QByteArray digest = QCryptographicHash::hash(apiBaseUrl.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("field_offline_v1_") + QString::fromLatin1(digest.toHex().left(12));
}

OfflineSyncService::StoreOpener OfflineSyncService::boxStoreOpener(const QString& apiBaseUrl) {
    return [name = storeName(apiBaseUrl)] { return BoxStore::instance().box(name); };
}

void OfflineSyncService::setTimings(std::chrono::milliseconds debounce, std::chrono::milliseconds poll) {
    debounce_.setInterval(debounce);
    pollTimer_.setInterval(poll);
}

QCoro::Task<void> OfflineSyncService::initialize() {
    if (!enabled_ || disposed_) co_return;
    startConnectivity();
    pollTimer_.start();
    co_await manualSync();
}

void OfflineSyncService::startConnectivity() {
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    auto* info = QNetworkInformation::instance();
    if (!info) return;
    // Qt reports a change only when the reachability differs, so repeated equal reports never arrive.
    connectivity_ = connect(info, &QNetworkInformation::reachabilityChanged, this,
                            [this](QNetworkInformation::Reachability reachability) {
                                if (reachability != QNetworkInformation::Reachability::Disconnected &&
                                    reachability != QNetworkInformation::Reachability::Unknown)
                                    manualSync();
                            });
}

void OfflineSyncService::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // A drain cut short by the shutdown still leaves the answers it has on disk.
    try {
        flushHeld();
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("offline: could not keep the last answers: ") +
                   QString::fromUtf8(error.what()));
    }
    pollTimer_.stop();
    debounce_.stop();
    disconnect(connectivity_);
}

Box& OfflineSyncService::db() {
    if (!store_) {
        try {
            store_ = openStore_();
        } catch (...) {
            serialFailed_ = true;
            emitStatus(SyncStatus::error);
            throw;
        }
    }
    return *store_;
}

void OfflineSyncService::emitStatus(SyncStatus status) {
    if (disposed_) return;
    lastStatus_ = serialFailed_ ? SyncStatus::error : status;
    emit syncStatusChanged(lastStatus_);
    emit changed(++changeCount_);
}

void OfflineSyncService::cacheMode(bool flag) {
    if (flag == usingCache_) return;
    usingCache_ = flag;
    emitStatus(flag ? SyncStatus::partial : SyncStatus::idle);
}

void OfflineSyncService::schedule() {
    if (!disposed_) debounce_.start();
}

std::optional<Json> OfflineSyncService::readJson(const QString& key) {
    const auto bytes = raw(key);
    if (!bytes) return std::nullopt;
    Json value;
    if (readUntrustedJson(std::string_view(bytes->constData(), size_t(bytes->size())), &value) !=
        JsonRead::Ok)
        return std::nullopt;
    return value;
}

std::optional<QByteArray> OfflineSyncService::raw(const QString& key) {
    const auto held = held_.constFind(key);
    if (held != held_.cend()) return *held;
    return db().get(key);
}

void OfflineSyncService::put(const QString& key, const QByteArray& value) {
    // A direct write is newer than anything held for the same key.
    held_.remove(key);
    db().put(key, value);
}

void OfflineSyncService::remove(const QString& key) {
    held_.remove(key);
    db().remove(key);
}

void OfflineSyncService::keep(const QString& key, QByteArray value) {
    if (!holding_) {
        put(key, value);
        return;
    }
    held_.insert(key, std::move(value));
}

void OfflineSyncService::flushHeld() {
    if (held_.isEmpty()) return;
    std::vector<std::pair<QString, QByteArray>> entries;
    entries.reserve(size_t(held_.size()));
    for (auto it = held_.cbegin(); it != held_.cend(); ++it) entries.emplace_back(it.key(), it.value());
    db().putAll(entries);
    held_.clear();
}

std::optional<QString> OfflineSyncService::scope() {
    const auto user = userId_ ? userId_() : std::nullopt;
    if (!user || user->isEmpty()) return std::nullopt;
    const auto company = readJson(QStringLiteral("identity:") + *user);
    if (!company || !company->is_string()) return std::nullopt;
    return *user + QLatin1Char('/') + text(*company);
}

void OfflineSyncService::setIdentity(const QString& userId, const QString& companyId) {
    put(QStringLiteral("identity:") + userId,
        QByteArray::fromStdString(Json(companyId.toStdString()).dump()));
}

void OfflineSyncService::store(const QString& scope, const PendingOperation& operation) {
    const QString key = opKey(scope, operation.id);
    held_.remove(key);
    std::vector<std::pair<QString, QByteArray>> entries;
    entries.reserve(size_t(held_.size()) + 1);
    for (auto it = held_.cbegin(); it != held_.cend(); ++it) entries.emplace_back(it.key(), it.value());
    entries.emplace_back(key, QByteArray::fromStdString(operation.toJson().dump()));
    db().putAll(entries);
    held_.clear();
}

PendingOperation OfflineSyncService::enqueue(const QueuedWrite& write) {
    if (!enabled_) throw std::logic_error("offline field mode is off");
    const auto current = scope();
    if (!current) throw OfflineStateError(QStringLiteral("offline_identity_required"));
    Json data = Json::object();
    data["jobTitle"] = write.jobTitle;
    data["scope"] = current->toStdString();
    data["method"] = write.method.toStdString();
    data["path"] = write.path.toStdString();
    data["resource"] = write.resource.toStdString();
    data["body"] = write.body;
    data["files"] = write.files;
    data["multipart"] = write.multipart;
    data["baseVersion"] = write.baseVersion.toStdString();
    data["after"] = write.after ? Json(write.after->toStdString()) : Json(nullptr);
    data["capturedAt"] =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")).toStdString();
    // The id, which is also the idempotency key, exists before any attempt and travels with the record.
    PendingOperation operation = PendingOperation::create(std::move(data));
    try {
        store(*current, operation);
    } catch (const StoreError&) {
        serialFailed_ = true;
        emitStatus(SyncStatus::error);
        throw;
    }
    serialFailed_ = false;
    emitStatus(SyncStatus::partial);
    schedule();
    return operation;
}

std::optional<PendingOperation> OfflineSyncService::operation(const QString& id) {
    const auto current = scope();
    if (!current) return std::nullopt;
    const auto json = readJson(opKey(*current, id));
    if (!json) return std::nullopt;
    try {
        return PendingOperation::fromJson(*json);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::vector<PendingOperation> OfflineSyncService::pending() {
    std::vector<PendingOperation> list;
    if (!enabled_) return list;
    const auto current = scope();
    if (!current) return list;
    QStringList malformed;
    const QString prefix = QStringLiteral("op:") + *current + QLatin1Char(':');
    for (const QString& key : db().keysWithPrefix(prefix)) {
        // One unreadable record must not jam the queue: it stays in the store untouched, is listed
        // aside and the others are replayed.
        const auto json = readJson(key);
        try {
            if (!json) throw std::invalid_argument("not JSON");
            PendingOperation operation = PendingOperation::fromJson(*json);
            if (operation.state == QLatin1String("done") || operation.state == QLatin1String("discarded"))
                continue;
            list.push_back(std::move(operation));
        } catch (const std::exception&) {
            malformed.append(key);
        }
    }
    if (malformed != malformed_) {
        for (const QString& key : malformed)
            if (!malformed_.contains(key))
                debugPrint(QStringLiteral("offline: unreadable queued operation ") + key);
        malformed_ = malformed;
    }
    std::stable_sort(list.begin(), list.end(), [](const PendingOperation& a, const PendingOperation& b) {
        return a.createdAt < b.createdAt;
    });
    return list;
}

}  // namespace hm
