// Queued field writes, drafts and captured photo bytes of the offline engine.
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include "core/log/debug_console.h"
#include "core/network/cancel_token.h"
#include "core/network/http_client.h"
#include "core/network/multipart_body.h"
#include "core/network/transport_error.h"
#include "core/offline/field_offline_protocol.h"
#include "core/offline/offline_keys.h"
#include "core/offline/offline_state_error.h"
#include "core/offline/offline_sync_service.h"

namespace hm {
using offline::companyOf;
using offline::dumped;
using offline::opKey;
using offline::text;

HttpResponse OfflineSyncService::queueWrite(const QByteArray& method, const QString& path,
                                            const QString& scope, const QString& user, Json body, Json files,
                                            bool multipart) {
    if (this->scope() != scope) throw OfflineStateError(QStringLiteral("offline_identity_changed"));
    PendingOperation operation = PendingOperation::create(Json::object());
    const QString resource = FieldOfflineProtocol::resource(path, operation.id);
    const std::vector<PendingOperation> waiting = pending();
    const PendingOperation* previous = nullptr;
    for (const PendingOperation& other : waiting)
        if (text(other.data.value("resource", Json())) == resource) previous = &other;

    const QString cachePrefix = QStringLiteral("cache:") + scope + QLatin1Char(':');
    const Json cached = FieldOfflineProtocol::map(readJson(cachePrefix + resource).value_or(Json::object()));
    const auto versionText = [](const Json& value) -> std::optional<QString> {
        if (value.is_string()) return QString::fromStdString(value.get<std::string>());
        return std::nullopt;
    };
    const Json offlineMap = cached.value("offline", Json());
    std::optional<QString> base =
        offlineMap.is_object() ? versionText(offlineMap.value("version", Json())) : std::nullopt;
    if (method == "PUT" && FieldOfflineProtocol::matchesPunch(path)) {
        const QString itemId = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        const Json list = FieldOfflineProtocol::map(
            readJson(cachePrefix + path.left(path.lastIndexOf(QLatin1Char('/')))).value_or(Json::object()));
        const Json data = list.value("data", Json());
        const Json items = data.is_object() ? data.value("items", Json()) : Json();
        base = std::nullopt;
        if (items.is_array())
            for (const Json& item : items)
                if (item.is_object() && item.value("id", Json()) == Json(itemId.toStdString())) {
                    base = versionText(item.value("offline_version", Json()));
                    break;
                }
    }
    // Successive saves of a daily log that were never sent travel as one write; while a drain runs the
    // earlier one may already be on its way, so the new one follows it instead.
    const bool merge = FieldOfflineProtocol::matchesDaily(path) && previous && previous->retryCount == 0 &&
                       previous->state == QLatin1String("pending") && !draining_;
    if (merge) {
        Json merged = FieldOfflineProtocol::map(previous->data.value("body", Json()));
        for (auto it = body.begin(); it != body.end(); ++it) merged[it.key()] = it.value();
        body = std::move(merged);
        operation.id = previous->id;
        operation.createdAt = previous->createdAt;
    } else {
        // The queue is replayed in creation order; two writes within one clock tick keep their call order.
        for (const PendingOperation& other : waiting)
            if (other.createdAt >= operation.createdAt) operation.createdAt = other.createdAt.addMSecs(1);
    }
    const qsizetype localAt = path.lastIndexOf(QLatin1String("/local:"));
    if (localAt >= 0 && !previous) {
        const auto record = readJson(opKey(scope, path.mid(localAt + 7)));
        const Json result = record && record->is_object() ? record->value("result", Json()) : Json();
        const Json offline = result.is_object() ? result.value("offline", Json()) : Json();
        if (offline.is_object() && offline.contains("version")) base = versionText(offline["version"]);
    }

    static const QRegularExpression projectPath(QStringLiteral("^/projects/([^/]+)"));
    const auto projectMatch = projectPath.match(path);
    const QString projectId =
        projectMatch.hasMatch() ? projectMatch.captured(1) : text(body.value("project_id", Json()));
    Json jobTitle;
    const Json project = FieldOfflineProtocol::map(
        readJson(cachePrefix + QStringLiteral("/projects/") + projectId).value_or(Json::object()));
    const Json bundle = FieldOfflineProtocol::map(
        readJson(cachePrefix + QStringLiteral("/projects/") + projectId + QStringLiteral("/details-bundle"))
            .value_or(Json::object()));
    const Json projectData = project.value("data", Json());
    const Json bundleData = bundle.value("data", Json());
    const Json bundleProject = bundleData.is_object() ? bundleData.value("project", Json()) : Json();
    if (projectData.is_object() && projectData.contains("title"))
        jobTitle = projectData["title"];
    else if (bundleProject.is_object() && bundleProject.contains("title"))
        jobTitle = bundleProject["title"];

    Json& data = operation.data;
    data["jobTitle"] = jobTitle;
    data["scope"] = scope.toStdString();
    data["method"] = method.toStdString();
    data["path"] = path.toStdString();
    data["resource"] = resource.toStdString();
    data["body"] = body;
    data["files"] = files;
    data["multipart"] = multipart;
    data["baseVersion"] = base ? base->toStdString() : std::string("absent");
    data["after"] = merge ? previous->data.value("after", Json())
                          : (previous ? Json(previous->id.toStdString()) : Json());
    data["capturedAt"] =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")).toStdString();
    store(scope, operation);

    if (FieldOfflineProtocol::matchesClock(path)) {
        const QString drafts = QStringLiteral("draft:") + scope + QStringLiteral(":clock:");
        for (const QString& key : db().keysWithPrefix(drafts)) remove(key);
    }

    Json forms = Json::array();
    for (const PendingOperation& other : waiting) {
        if (other.id == operation.id || text(other.data.value("resource", Json())) != resource) continue;
        Json form = other.data;
        form["id"] = other.id.toStdString();
        forms.push_back(std::move(form));
    }
    Json form = data;
    form["id"] = operation.id.toStdString();
    forms.push_back(form);
    const Json projected = FieldOfflineProtocol::project(resource, cached, forms, companyOf(scope), user);
    emitStatus(SyncStatus::partial);
    schedule();

    if (path == QLatin1String("/storage/upload"))
        return response(path, Json{{"data", {{"url", resource.toStdString()}}}});
    if (FieldOfflineProtocol::matchesClock(path))
        return response(path, Json{{"data", projected["data"].value("offline_entry", Json())}});
    if (FieldOfflineProtocol::matchesFiles(path))
        return response(path, Json{{"data", FieldOfflineProtocol::capturedFiles(form)}});
    return response(path, projected);
}

void OfflineSyncService::saveDraft(const QString& key, const Json& draft) {
    if (!enabled_) return;
    const auto current = scope();
    if (!current) throw OfflineStateError(QStringLiteral("offline_identity_required"));
    serial([&] { put(QStringLiteral("draft:") + *current + QLatin1Char(':') + key, dumped(draft)); });
}

std::optional<Json> OfflineSyncService::loadDraft(const QString& key) {
    if (!enabled_) return std::nullopt;
    const auto current = scope();
    if (!current) return std::nullopt;
    const auto stored = readJson(QStringLiteral("draft:") + *current + QLatin1Char(':') + key);
    if (!stored || !stored->is_object()) return std::nullopt;
    return FieldOfflineProtocol::normalize(*stored);
}

void OfflineSyncService::clearDraft(const QString& key) {
    const auto current = scope();
    if (!current) return;
    serial([&] { remove(QStringLiteral("draft:") + *current + QLatin1Char(':') + key); });
}

std::optional<QByteArray> OfflineSyncService::photoBytes(const QString& reference) {
    const auto current = scope();
    if (!current) return std::nullopt;
    QString photo = reference;
    if (!photo.startsWith(QLatin1String("offline-photo:"))) {
        const auto stored = readJson(offline::mediaKey(*current, reference));
        if (!stored || !stored->is_string()) return std::nullopt;
        photo = text(*stored);
    }
    const QStringList parts = photo.split(QLatin1Char(':'));
    if (parts.size() < 2) return std::nullopt;
    const int index = parts.size() > 2 ? parts[2].toInt() : 0;
    const auto record = readJson(opKey(*current, parts[1]));
    if (!record || !record->is_object()) return std::nullopt;
    const Json data = record->value("data", Json());
    const Json files = data.is_object() ? data.value("files", Json()) : Json();
    if (!files.is_array()) return std::nullopt;
    if (index < 0 || static_cast<size_t>(index) >= files.size())
        throw std::out_of_range("no captured file " + photo.toStdString());
    return QByteArray::fromBase64(text(files[index].value("bytes", Json())).toLatin1());
}

}  // namespace hm
