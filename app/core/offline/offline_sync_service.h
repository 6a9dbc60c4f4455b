#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/network/http_response.h"
#include "core/network/offline_request_engine.h"
#include "core/offline/pending_operation.h"
#include "core/offline/sync_status.h"
#include "core/storage/box_store.h"

namespace hm {

class HttpClient;
class TransportError;

// The offline field-mode engine: a per-backend box of the box store, the queue of field writes under the
// signed-in identity, and the ordered replay of that queue with idempotency keys.
class OfflineSyncService : public QObject, public OfflineRequestEngine {
    Q_OBJECT

public:
    using UserIdSource = std::function<std::optional<QString>()>;
    using StoreOpener = std::function<Box()>;

    // What to queue: everything but the bookkeeping the service adds itself.
    struct QueuedWrite {
        QByteArray method;
        QString path;
        QString resource;
        Json body = Json::object();
        Json files = Json::array();  // each {"field", "name", "mime", "bytes" (base64 text)}
        bool multipart = false;
        QString baseVersion = QStringLiteral("absent");
        std::optional<QString> after;
        Json jobTitle = nullptr;
    };

    OfflineSyncService(std::shared_ptr<HttpClient> client, bool enabled, StoreOpener openStore,
                       UserIdSource userId, QObject* parent = nullptr);
    ~OfflineSyncService() override;

    // "field_offline_v1_" + the first 12 hex digits of SHA-256 of the API base URL.
    static QString storeName(const QString& apiBaseUrl);
    // The opener the application uses: the named box of the process-wide box store.
    static StoreOpener boxStoreOpener(const QString& apiBaseUrl);

    bool isEnabled() const override { return enabled_; }
    QCoro::Task<HttpResponse> request(QByteArray method, QString path, RequestBody body,
                                      std::optional<Options> options, QueryParameters query) override;

    QCoro::Task<void> initialize();
    void dispose();

    std::optional<QString> scope();
    void setIdentity(const QString& userId, const QString& companyId);

    // Stores the write as a pending operation of the current scope; the record is on disk (fully synced)
    // when this returns. Throws StoreError, or std::logic_error without a scope or with the switch off.
    PendingOperation enqueue(const QueuedWrite& write);

    // Operations of the current scope that are not "done" or "discarded", oldest first. Records that
    // cannot be read are left untouched in the store and listed by malformedOperations() instead.
    std::vector<PendingOperation> pending();
    int getPendingCount() { return static_cast<int>(pending().size()); }
    // Keys of "op:" records of the current scope that could not be read, as of the last listing.
    const QStringList& malformedOperations() const { return malformed_; }
    std::optional<PendingOperation> operation(const QString& id);

    QCoro::Task<void> manualSync();
    QCoro::Task<void> retry(QString id);
    void resolveConflict(const QString& id, bool keepLocal);

    // Form drafts of the current scope. saveDraft throws OfflineStateError "offline_identity_required"
    // without a scope; with the switch off it stores nothing and loadDraft finds nothing.
    void saveDraft(const QString& key, const Json& draft);
    std::optional<Json> loadDraft(const QString& key);
    void clearDraft(const QString& key);
    // The captured bytes of an offline photo reference ("offline-photo:" + id [+ ":" + index]) or of a
    // backend URL whose upload was made offline on this device.
    std::optional<QByteArray> photoBytes(const QString& reference);

    bool usingCache() const { return usingCache_; }
    SyncStatus lastStatus() const { return lastStatus_; }
    bool isDraining() const { return draining_; }

    // Short waits for tests; the application keeps the defaults.
    void setTimings(std::chrono::milliseconds debounce, std::chrono::milliseconds poll);
    void setFieldReadLimit(std::chrono::milliseconds limit) { fieldReadLimit_ = limit; }

signals:
    void syncStatusChanged(hm::SyncStatus status);
    void changed(int tick);
    void drainFinished();

private:
    enum class Outcome { next, stop, skip };

    Box& db();
    void emitStatus(SyncStatus status);
    void cacheMode(bool flag);
    void schedule();
    // Writes the record at once, together with the writes a drain is holding back.
    void store(const QString& scope, const PendingOperation& operation);
    std::optional<Json> readJson(const QString& key);
    std::optional<QByteArray> raw(const QString& key);
    void put(const QString& key, const QByteArray& value);
    void remove(const QString& key);
    // A write of the running drain: held back until the drain's next commit (see drain()).
    void keep(const QString& key, QByteArray value);
    void flushHeld();
    Json resolve(const Json& value, const QString& scope);
    void prepare(PendingOperation& operation, const QString& scope);
    RequestOptions sendOptions(const PendingOperation& operation, const QString& scope) const;
    Outcome refused(PendingOperation& operation, const TransportError& error);
    void accept(const QString& scope, const PendingOperation& operation);
    // Taking the backend's side of a conflict: its record replaces ours in the cache.
    void adoptServer(const QString& scope, PendingOperation& operation, const Json& conflict);
    void startConnectivity();
    void serial(const std::function<void()>& step);
    HttpResponse response(const QString& path, const Json& data) const;
    Json projection(const QString& scope, const PendingOperation& operation);
    QCoro::Task<HttpResponse> send(QByteArray method, QString path, RequestBody body,
                                   std::optional<Options> options, QueryParameters query, bool limited);
    // A GET of a field read, limited so a dead link soon counts as a time-out.
    QCoro::Task<HttpResponse> fieldGet(QString path, std::optional<Options> options, QueryParameters query);
    QCoro::Task<HttpResponse> accountRead(QString path, QString user, std::optional<Options> options,
                                          QueryParameters query);
    QCoro::Task<HttpResponse> cachedRead(QString path, QString scope, QString user, QString cacheKey,
                                         std::optional<Options> options, QueryParameters query);
    QCoro::Task<void> primeNearby(QString scope);
    HttpResponse queueWrite(const QByteArray& method, const QString& path, const QString& scope,
                            const QString& user, Json body, Json files, bool multipart);
    QCoro::Task<void> drain();
    // Marks the operations from `from` on that need no earlier answer as "sending", in one commit; answers
    // the end of the run and adds the records as they were, by their place, to `originals`.
    size_t markRun(std::vector<PendingOperation>& operations, size_t from, const QString& scope,
                   std::vector<std::pair<size_t, PendingOperation>>& originals);
    QCoro::Task<Outcome> replay(PendingOperation operation, QString scope, bool marked);
    QCoro::Task<Outcome> deliver(PendingOperation operation, QString scope);

    std::shared_ptr<HttpClient> client_;
    bool enabled_;
    StoreOpener openStore_;
    UserIdSource userId_;
    std::optional<Box> store_;
    bool usingCache_ = false;
    bool disposed_ = false;
    bool serialFailed_ = false;
    bool draining_ = false;
    bool holding_ = false;
    QHash<QString, QByteArray> held_;
    int changeCount_ = 0;
    SyncStatus lastStatus_ = SyncStatus::idle;
    QStringList malformed_;
    QTimer pollTimer_;
    QTimer debounce_;
    QMetaObject::Connection connectivity_;
    std::chrono::milliseconds fieldReadLimit_{6000};
};

}  // namespace hm
