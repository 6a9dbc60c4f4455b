// Replay of the queued writes: draining in order, outcomes, conflicts and adopting the server's answer.
#include "core/offline/offline_sync_service.h"

#include <QCoro/QCoroSignal>
#include <QCryptographicHash>
#include <QNetworkInformation>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/network/http_client.h"
#include "core/network/multipart_body.h"
#include "core/network/transport_error.h"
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

Json asList(const Json& value) {
    return value.is_array() ? value : Json::array({value});
}

}  // namespace

QCoro::Task<void> OfflineSyncService::manualSync() {
    if (!enabled_ || disposed_) co_return;
    if (draining_) {
        co_await qCoro(this, &OfflineSyncService::drainFinished);
        co_return;
    }
    draining_ = true;
    co_await drain();
    draining_ = false;
    emit drainFinished();
}

// Each operation is marked "sending" on disk before it goes out, so a later save never merges into a write
// the backend may already have. The marks of a run of operations that need no earlier answer are written
// in one synced commit, and the answers with the cache updates they bring are held back and committed with
// the next run's marks (or at the end of the drain), instead of three commits per operation. A crash in
// between loses only answers and marks: their operations are sent again with the same idempotency key,
// which the backend answers without applying them twice. Operations still go out one at a time, in order.
QCoro::Task<void> OfflineSyncService::drain() {
    holding_ = true;
    bool failed = false;
    try {
        const auto current = scope();
        if (current) {
            emitStatus(SyncStatus::syncing);
            std::vector<PendingOperation> operations = pending();
            // Records as they were before this drain marked them, by their place in the queue.
            std::vector<std::pair<size_t, PendingOperation>> originals;
            size_t markedUntil = 0;
            size_t sent = 0;
            for (size_t index = 0; index < operations.size(); ++index) {
                if (disposed_ || scope() != current) break;
                const PendingOperation& next = operations[index];
                if (next.state == QLatin1String("conflict") || next.state == QLatin1String("blocked"))
                    continue;
                if (index >= markedUntil) {
                    originals.clear();
                    markedUntil = markRun(operations, index, *current, originals);
                }
                sent = index + 1;
                if (co_await replay(operations[index], *current, index < markedUntil) == Outcome::stop) break;
            }
            // Marks of operations that were not sent after all are taken back.
            for (const auto& [place, original] : originals)
                if (place >= sent)
                    keep(opKey(*current, original.id), QByteArray::fromStdString(original.toJson().dump()));
        }
        holding_ = false;
        flushHeld();
        if (!current) co_return;
    } catch (const std::exception& error) {
        // An operation caught in "sending" stays so and is sent again by the next drain.
        debugPrint(QStringLiteral("offline: sync failed: ") + QString::fromUtf8(error.what()));
        failed = true;
    }
    holding_ = false;
    if (failed) {
        emitStatus(SyncStatus::error);
        co_return;
    }
    const bool waiting = !pending().empty() || !malformed_.isEmpty();
    emitStatus(waiting ? SyncStatus::partial : SyncStatus::idle);
}

size_t OfflineSyncService::markRun(std::vector<PendingOperation>& operations, size_t from,
                                   const QString& scope,
                                   std::vector<std::pair<size_t, PendingOperation>>& originals) {
    constexpr size_t kLongestRun = 64;
    std::vector<std::pair<QString, QByteArray>> marks;
    size_t end = from;
    for (; end < operations.size() && end - from < kLongestRun; ++end) {
        PendingOperation& operation = operations[end];
        if (operation.state == QLatin1String("conflict") || operation.state == QLatin1String("blocked"))
            continue;
        // A write that follows another, or points at one, waits for that one's answer: the run ends here.
        if (operation.data.value("after", Json()).is_string()) break;
        const PendingOperation original = operation;
        const auto prepared = operation.data.find("prepared");
        if (prepared == operation.data.end() || !prepared->is_object() || prepared->empty()) {
            try {
                prepare(operation, scope);
            } catch (const OfflineStateError&) {
                operation = original;
                break;
            }
        }
        operation.state = QStringLiteral("sending");
        operation.retryCount += 1;
        marks.emplace_back(opKey(scope, operation.id), QByteArray::fromStdString(operation.toJson().dump()));
        originals.emplace_back(end, original);
    }
    if (marks.empty()) return from;
    for (const auto& [key, bytes] : marks) held_.remove(key);
    for (auto it = held_.cbegin(); it != held_.cend(); ++it) marks.emplace_back(it.key(), it.value());
    db().putAll(marks);
    held_.clear();
    return end;
}

Json OfflineSyncService::resolve(const Json& value, const QString& scope) {
    static const QRegularExpression reference(QStringLiteral("(offline-photo:|local:)([0-9a-f-]{36})"));
    if (value.is_string()) {
        const QString original = text(value);
        const auto match = reference.match(original);
        if (!match.hasMatch()) return value;
        const auto record = readJson(opKey(scope, match.captured(2)));
        if (!record || !record->is_object() || record->value("state", Json()) != "done")
            throw OfflineStateError(QStringLiteral("offline_dependency_pending"));
        const Json result = record->value("result", Json::object());
        const Json data = result.is_object() ? result.value("data", Json()) : Json();
        const char* field = match.captured(1) == QLatin1String("local:") ? "id" : "url";
        const QString replacement = data.is_object() ? text(data.value(field, Json())) : QString();
        QString resolved = original;
        resolved.replace(match.capturedStart(), match.capturedLength(), replacement);
        return resolved.toStdString();
    }
    if (value.is_array()) {
        Json list = Json::array();
        for (const Json& element : value) list.push_back(resolve(element, scope));
        return list;
    }
    if (value.is_object()) {
        Json map = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) map[it.key()] = resolve(it.value(), scope);
        return map;
    }
    return value;
}

void OfflineSyncService::prepare(PendingOperation& operation, const QString& scope) {
    const Json& data = operation.data;
    Json version = data.value("baseVersion", Json("absent"));
    const Json after = data.value("after", Json());
    if (after.is_string()) {
        const auto earlier = readJson(opKey(scope, text(after))).value_or(Json::object());
        const Json result = earlier.is_object() ? earlier.value("result", Json::object()) : Json::object();
        const Json offline = result.is_object() ? result.value("offline", Json::object()) : Json::object();
        version = offline.is_object() ? offline.value("version", Json()) : Json();
    }
    Json prepared = Json::object();
    prepared["path"] = resolve(data.value("path", Json("")), scope);
    prepared["body"] = resolve(data.value("body", Json::object()), scope);
    prepared["version"] = version;
    operation.data["prepared"] = std::move(prepared);
}

RequestOptions OfflineSyncService::sendOptions(const PendingOperation& operation,
                                               const QString& scope) const {
    const Json& data = operation.data;
    const Json& prepared = data["prepared"];
    RequestOptions request = client_->prepare(text(data.value("method", Json("POST"))).toUtf8(),
                                              text(prepared.value("path", Json(""))));
    const Json body = prepared.value("body", Json::object());
    if (data.value("multipart", false)) {
        MultipartBody multipart;
        if (body.is_object())
            for (auto it = body.begin(); it != body.end(); ++it)
                multipart.addField(QString::fromStdString(it.key()), text(it.value()));
        for (const Json& file : data.value("files", Json::array())) {
            MultipartBody::File part;
            part.name = text(file.value("field", Json("file")));
            part.filename = text(file.value("name", Json("")));
            part.contentType = text(file.value("mime", Json("application/octet-stream"))).toUtf8();
            part.data = QByteArray::fromBase64(text(file.value("bytes", Json(""))).toLatin1());
            multipart.addFile(std::move(part));
        }
        request.body = RequestBody(std::move(multipart));
        request.contentType = "multipart/form-data";
    } else {
        request.body = RequestBody(body);
    }
    const QString version = text(prepared.value("version", Json()));
    request.headers.set("Idempotency-Key", operation.id.toUtf8());
    request.headers.set("X-Offline-Company", scope.mid(scope.lastIndexOf(QLatin1Char('/')) + 1).toUtf8());
    request.headers.set("X-Offline-Version", version.isEmpty() ? QByteArray("absent") : version.toUtf8());
    request.headers.set("X-Offline-Captured-At", text(data.value("capturedAt", Json(""))).toUtf8());
    return request;
}

QCoro::Task<OfflineSyncService::Outcome> OfflineSyncService::replay(PendingOperation operation, QString scope,
                                                                    bool marked) {
    if (marked) co_return co_await deliver(std::move(operation), std::move(scope));
    const Json after = operation.data.value("after", Json());
    if (after.is_string()) {
        const auto earlier = readJson(opKey(scope, text(after))).value_or(Json::object());
        if (!earlier.is_object() || earlier.value("state", Json()) != "done") co_return Outcome::skip;
    }
    const auto prepared = operation.data.find("prepared");
    if (prepared == operation.data.end() || !prepared->is_object() || prepared->empty()) {
        try {
            prepare(operation, scope);
        } catch (const OfflineStateError& error) {
            if (error.code() == QLatin1String("offline_dependency_pending")) co_return Outcome::skip;
            operation.state = QStringLiteral("blocked");
            operation.errorCode = error.code();
            store(scope, operation);
            co_return Outcome::next;
        }
    }
    operation.state = QStringLiteral("sending");
    operation.retryCount += 1;
    store(scope, operation);
    co_return co_await deliver(std::move(operation), std::move(scope));
}

QCoro::Task<OfflineSyncService::Outcome> OfflineSyncService::deliver(PendingOperation operation,
                                                                     QString scope) {
    std::optional<HttpResponse> answer;
    Outcome outcome = Outcome::next;
    try {
        answer = co_await client_->fetch(sendOptions(operation, scope));
    } catch (const TransportError& error) {
        outcome = refused(operation, error);
    }
    if (answer) {
        if (answer->data.is_object() && answer->data.contains("offline") &&
            answer->data["offline"].is_object()) {
            operation.state = QStringLiteral("done");
            operation.result = answer->data;
            accept(scope, operation);
        } else {
            operation.state = QStringLiteral("blocked");
            operation.errorCode = QStringLiteral("offline_protocol_missing");
        }
    }
    keep(opKey(scope, operation.id), QByteArray::fromStdString(operation.toJson().dump()));
    co_return outcome;
}

OfflineSyncService::Outcome OfflineSyncService::refused(PendingOperation& operation,
                                                        const TransportError& error) {
    const std::optional<HttpResponse>& response = error.response();
    const int status = response ? response->statusCode : 0;
    const Json body = response && response->data.is_object() ? response->data : Json::object();
    if (status == 409) {
        const Json offline = body.value("offline", Json::object());
        operation.state = QStringLiteral("conflict");
        operation.conflict = offline.is_object() ? offline : Json::object();
        return Outcome::next;
    }
    const bool transient = status == 0 || status == 429 || status >= 500;
    operation.state = transient ? QStringLiteral("pending") : QStringLiteral("blocked");
    operation.errorCode = status == 0 ? QStringLiteral("network") : QString::number(status);
    const Json message = body.value("message", Json());
    operation.errorMessage = message.is_string() ? std::optional<QString>(text(message)) : std::nullopt;
    return transient || status == 401 ? Outcome::stop : Outcome::next;
}

void OfflineSyncService::accept(const QString& scope, const PendingOperation& operation) {
    const Json& data = operation.data;
    const Json result = operation.result.value_or(Json::object());
    const QString resource = text(data.value("resource", Json()));
    const QString path = text(data.value("path", Json()));
    const QString cachePrefix = QStringLiteral("cache:") + scope + QLatin1Char(':');

    // Captured photos: the backend's URL of each uploaded file points back to the bytes kept in the queue,
    // so screens show them without downloading.
    const Json files = data.value("files", Json::array());
    if (files.is_array() && !files.empty() && result.contains("data")) {
        const Json records = asList(result["data"]);
        const size_t count = std::min(files.size(), records.size());
        for (size_t i = 0; i < count; ++i) {
            if (!records[i].is_object() || !records[i].contains("url")) continue;
            const QString key = offline::mediaKey(scope, text(records[i]["url"]));
            const QString reference =
                QStringLiteral("offline-photo:") + operation.id + QLatin1Char(':') + QString::number(i);
            keep(key, dumped(Json(reference.toStdString())));
        }
    }

    if (FieldOfflineProtocol::matchesDaily(resource)) keep(cachePrefix + resource, dumped(result));

    if (FieldOfflineProtocol::matchesClock(path)) {
        const QString key = cachePrefix + resource;
        Json form = data;
        form["id"] = operation.id.toStdString();
        const Json forms = Json::array({form});
        Json projected =
            FieldOfflineProtocol::project(resource, readJson(key).value_or(Json::object()), forms,
                                          offline::companyOf(scope), offline::userOf(scope));
        projected["offline"] = result.value("offline", Json());
        if (!projected["data"].value("active_entry", Json()).is_null())
            projected["data"]["active_entry"] = result.value("data", Json());
        keep(key, dumped(projected));
    }

    const bool punch = FieldOfflineProtocol::matchesPunch(path);
    if (!punch && !FieldOfflineProtocol::matchesFiles(resource)) return;
    const QString listKey =
        punch ? path.left(path.indexOf(QLatin1String("/punch-items"))) + QStringLiteral("/punch-items")
              : resource;
    const Json cached = FieldOfflineProtocol::map(readJson(cachePrefix + listKey).value_or(Json::object()));
    Json listData = FieldOfflineProtocol::map(cached.value("data", Json()));
    const Json records = asList(result.value("data", Json()));
    if (punch) {
        const Json offline = result.value("offline", Json::object());
        const Json version = offline.is_object() ? offline.value("version", Json()) : Json();
        const QString localId = resource.mid(resource.lastIndexOf(QLatin1Char('/')) + 1);
        Json items = listData.value("items", Json::array());
        if (!items.is_array()) items = Json::array();
        for (const Json& record : records) {
            Json item = FieldOfflineProtocol::map(record);
            item["offline_version"] = version;
            const Json id = item.value("id", Json());
            Json kept = Json::array();
            for (const Json& existing : items) {
                const Json existingId = existing.is_object() ? existing.value("id", Json()) : Json();
                if (existingId == id || existingId == Json(localId.toStdString())) continue;
                kept.push_back(existing);
            }
            kept.push_back(std::move(item));
            items = std::move(kept);
        }
        listData["items"] = std::move(items);
    } else {
        const Json body = data.value("body", Json::object());
        const Json folder = body.is_object() ? body.value("folder_id", Json()) : Json();
        const std::optional<QString> folderId =
            folder.is_null() ? std::nullopt : std::optional<QString>(text(folder));
        listData = FieldOfflineProtocol::placeFiles(listData, records, folderId);
    }
    keep(cachePrefix + listKey, dumped(Json{{"data", listData}}));
}

void OfflineSyncService::adoptServer(const QString& scope, PendingOperation& operation,
                                     const Json& conflict) {
    const QString resource = text(operation.data.value("resource", Json()));
    const QString key = QStringLiteral("cache:") + scope + QLatin1Char(':') + resource;
    const Json version = Json{{"version", conflict.value("version", Json())}};
    const Json server = conflict.value("server", Json());
    if (FieldOfflineProtocol::matchesPunch(text(operation.data.value("path", Json())))) {
        if (!conflict.contains("server")) return;
        operation.result = Json{{"data", server}, {"offline", version}};
        accept(scope, operation);
    } else if (resource == QLatin1String("/time-entries/status")) {
        const QString status = server.is_object() ? text(server.value("status", Json())) : QString();
        const bool active = status == QLatin1String("checked_in") || status == QLatin1String("on_break");
        const Json cached = FieldOfflineProtocol::map(readJson(key).value_or(Json::object()));
        Json data = FieldOfflineProtocol::map(cached.value("data", Json()));
        data["active_entry"] = active ? server : Json();
        data["is_checked_in"] = active;
        data["is_on_break"] = status == QLatin1String("on_break");
        keep(key, dumped(Json{{"data", data}, {"offline", version}}));
    } else if (FieldOfflineProtocol::matchesDaily(resource)) {
        Json cached = FieldOfflineProtocol::map(readJson(key).value_or(Json::object()));
        Json data = FieldOfflineProtocol::map(cached.value("data", Json()));
        data["log"] = server;
        cached["data"] = std::move(data);
        cached["offline"] = version;
        keep(key, dumped(cached));
    }
}

QCoro::Task<void> OfflineSyncService::retry(QString id) {
    const auto current = scope();
    auto operation = this->operation(id);
    if (!current || !operation || operation->state == QLatin1String("conflict")) co_return;
    operation->state = QStringLiteral("pending");
    store(*current, *operation);
    co_await manualSync();
}

void OfflineSyncService::resolveConflict(const QString& id, bool keepLocal) {
    const auto current = scope();
    auto operation = this->operation(id);
    if (!current || !operation || operation->state != QLatin1String("conflict")) return;
    const Json conflict = operation->conflict.value_or(Json::object());
    if (keepLocal) {
        operation->data.erase("prepared");
        operation->data["baseVersion"] = conflict.value("version", Json("absent"));
        operation->data["after"] = nullptr;
        operation->state = QStringLiteral("pending");
    } else {
        operation->state = QStringLiteral("discarded");
        const Json resource = operation->data.value("resource", Json());
        for (PendingOperation other : pending()) {
            if (other.id == operation->id || other.data.value("resource", Json()) != resource) continue;
            other.state = QStringLiteral("conflict");
            other.conflict = conflict;
            store(*current, other);
        }
        adoptServer(*current, *operation, conflict);
    }
    store(*current, *operation);
    emitStatus(SyncStatus::partial);
}
}  // namespace hm
