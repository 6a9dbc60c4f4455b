// Request routing of the offline engine: what goes to the network, what the cache answers, what is queued.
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

namespace {

const QString kNearby = QStringLiteral("/time-entries/nearby-jobs");
const QString kStatus = QStringLiteral("/time-entries/status");

// No answer at all, or an answer that says the backend is overloaded or broken: the cache may stand in.
// Any other refusal is the backend's verdict and goes to the caller.
bool isTransportFailure(const TransportError& error) {
    const auto& response = error.response();
    if (!response) return true;
    return response->statusCode == 429 || response->statusCode >= 500;
}

Json queryMap(const QueryParameters& query) {
    Json map = Json::object();
    for (const auto& [name, value] : query) map[name.toStdString()] = value.toStdString();
    return map;
}

// Photos picked from a gallery often arrive without a media type; the file name tells the truth.
QString mediaType(const MultipartBody::File& file) {
    const QString declared = QString::fromUtf8(file.contentType);
    if (declared != QLatin1String("application/octet-stream")) return declared;
    const QString name = file.filename.toLower();
    if (name.endsWith(QLatin1String(".png"))) return QStringLiteral("image/png");
    if (name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".jpeg")) ||
        name.endsWith(QLatin1String(".webp")))
        return QStringLiteral("image/jpeg");
    return declared;
}

}  // namespace

void OfflineSyncService::serial(const std::function<void()>& step) {
    // Every step runs to its end before it returns, so steps are stored strictly in call order.
    try {
        step();
    } catch (...) {
        serialFailed_ = true;
        emitStatus(SyncStatus::error);
        throw;
    }
    serialFailed_ = false;
}

HttpResponse OfflineSyncService::response(const QString& path, const Json& data) const {
    HttpResponse answer;
    answer.statusCode = 200;
    answer.requestOptions = client_->prepare("GET", path);
    answer.data = FieldOfflineProtocol::normalize(data);
    return answer;
}

QCoro::Task<HttpResponse> OfflineSyncService::request(QByteArray method, QString path, RequestBody body,
                                                      std::optional<Options> options, QueryParameters query) {
    const auto user = enabled_ && userId_ ? userId_() : std::nullopt;
    if (!user || user->isEmpty())
        co_return co_await send(std::move(method), std::move(path), std::move(body), std::move(options),
                                std::move(query), false);
    db();
    const bool get = method == "GET";
    if (get && (path == QLatin1String("/auth/user") || path == QLatin1String("/auth/settings")))
        co_return co_await accountRead(std::move(path), *user, std::move(options), std::move(query));
    const auto current = scope();
    if (!current)
        co_return co_await send(std::move(method), std::move(path), std::move(body), std::move(options),
                                std::move(query), false);
    QString cacheKey = QStringLiteral("cache:") + *current + QLatin1Char(':') + path;
    if (!query.isEmpty() && path != kNearby)
        cacheKey += QLatin1Char('?') + QString::fromStdString(queryMap(query).dump());
    if (get && FieldOfflineProtocol::reads(path))
        co_return co_await cachedRead(std::move(path), *current, *user, std::move(cacheKey),
                                      std::move(options), std::move(query));
    if (!get && path.contains(QLatin1String("/daily-logs/")) && !FieldOfflineProtocol::matchesDaily(path)) {
        // A change below a daily log needs the log itself on the backend first.
        co_await manualSync();
        for (const PendingOperation& operation : pending())
            if (path.startsWith(text(operation.data.value("resource", Json())) + QLatin1Char('/')))
                throw OfflineStateError(QStringLiteral("offline_pending"));
    }
    Json fields = body.json() && body.json()->is_object() ? FieldOfflineProtocol::normalize(*body.json())
                                                          : Json::object();
    Json files = Json::array();
    if (FieldOfflineProtocol::matchesDaily(path) || FieldOfflineProtocol::matchesPunch(path) ||
        FieldOfflineProtocol::matchesClock(path) || FieldOfflineProtocol::matchesFiles(path) ||
        path == QLatin1String("/storage/upload")) {
        if (const MultipartBody* multipart = body.multipart()) {
            for (const MultipartBody::Field& field : multipart->fields())
                fields[field.name.toStdString()] = field.value.toStdString();
            // A copy of the parts, so the caller's body stays sendable.
            const MultipartBody copy = multipart->clone();
            for (const MultipartBody::File& part : copy.files()) {
                QByteArray bytes = part.data;
                if (bytes.isEmpty() && !part.path.isEmpty()) {
                    QFile file(part.path);
                    if (!file.open(QIODevice::ReadOnly))
                        throw std::runtime_error("cannot read " + part.path.toStdString());
                    bytes = file.readAll();
                }
                files.push_back(Json{{"field", part.name.toStdString()},
                                     {"name", part.filename.isEmpty() ? std::string("photo.jpg")
                                                                      : part.filename.toStdString()},
                                     {"mime", mediaType(part).toStdString()},
                                     {"bytes", bytes.toBase64().toStdString()}});
            }
        }
        if (FieldOfflineProtocol::writes(method, path, fields, files)) {
            std::optional<HttpResponse> answer;
            const bool multipart = body.isMultipart();
            serial([&] { answer = queueWrite(method, path, *current, *user, fields, files, multipart); });
            co_return std::move(*answer);
        }
    }
    co_return co_await send(std::move(method), std::move(path), std::move(body), std::move(options),
                            std::move(query), false);
}

QCoro::Task<HttpResponse> OfflineSyncService::send(QByteArray method, QString path, RequestBody body,
                                                   std::optional<Options> options, QueryParameters query,
                                                   bool limited) {
    RequestOptions request = client_->prepare(std::move(method), path);
    request.queryParameters = std::move(query);
    request.body = std::move(body);
    if (options) {
        for (const auto& [name, value] : options->headers.entries()) request.headers.set(name, value);
        if (options->contentType) request.contentType = options->contentType;
        if (options->sendTimeout) request.sendTimeout = options->sendTimeout;
        if (options->receiveTimeout) request.receiveTimeout = options->receiveTimeout;
        for (auto it = options->extra.cbegin(); it != options->extra.cend(); ++it)
            request.extra.insert(it.key(), it.value());
    }
    if (!limited) co_return co_await client_->fetch(std::move(request));

    // A field read must not keep the crew waiting on a dead link: after the limit it counts as a
    // connection time-out, which the caller answers from the cache.
    auto token = CancelToken::create();
    request.cancelToken = token;
    const RequestOptions sent = request;
    bool expired = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, token.get(), [&expired, token] {
        expired = true;
        debugPrint(QStringLiteral("offline: field cache timeout"));
        token->cancel();
    });
    limit.start(fieldReadLimit_);
    try {
        co_return co_await client_->fetch(std::move(request));
    } catch (const TransportError& error) {
        if (!expired || error.kind() != TransportError::Kind::Cancel) throw;
    }
    throw TransportError(
        TransportError::Kind::ConnectionTimeout, sent,
        QStringLiteral("The connection timed out after %1 ms: %2").arg(fieldReadLimit_.count()).arg(path));
}

QCoro::Task<HttpResponse> OfflineSyncService::fieldGet(QString path, std::optional<Options> options,
                                                       QueryParameters query) {
    QByteArray method = "GET";
    RequestBody none;
    co_return co_await send(std::move(method), std::move(path), std::move(none), std::move(options),
                            std::move(query), true);
}

QCoro::Task<HttpResponse> OfflineSyncService::accountRead(QString path, QString user,
                                                          std::optional<Options> options,
                                                          QueryParameters query) {
    const QString key = QStringLiteral("session:") + user + QLatin1Char(':') + path;
    std::optional<HttpResponse> answer;
    try {
        answer = co_await fieldGet(path, std::move(options), std::move(query));
    } catch (const TransportError& error) {
        const auto stored = isTransportFailure(error) ? readJson(key) : std::nullopt;
        if (!stored) throw;
        cacheMode(true);
        co_return response(path, FieldOfflineProtocol::map(*stored));
    }
    const Json map = FieldOfflineProtocol::map(answer->data);
    if (path == QLatin1String("/auth/user")) {
        const Json holder = map.contains("data") ? map["data"] : map;
        const Json record = holder.is_object() ? holder.value("user", Json()) : Json();
        if (record.is_object() && text(record.value("id", Json())) == user) {
            const Json company = record.value("company", Json());
            if (!company.is_object() || !company.contains("id") || company["id"].is_null())
                remove(QStringLiteral("identity:") + user);
            else
                setIdentity(user, text(company["id"]));
            emitStatus(SyncStatus::idle);
        }
    }
    put(key, dumped(map));
    cacheMode(false);
    schedule();
    co_return std::move(*answer);
}

Json OfflineSyncService::projection(const QString& scope, const PendingOperation& operation) {
    static const QRegularExpression local(QStringLiteral("local:[0-9a-f-]{36}"));
    QString resource = text(operation.data.value("resource", Json()));
    const qsizetype at = resource.lastIndexOf(QLatin1String("/local:"));
    if (at >= 0) {
        const auto record = readJson(opKey(scope, resource.mid(at + 7)));
        if (record && record->is_object() && record->value("state", Json()) == "done") {
            const Json result = record->value("result", Json::object());
            const Json data = result.is_object() ? result.value("data", Json()) : Json();
            const QString id = data.is_object() ? text(data.value("id", Json())) : QString();
            const auto match = local.match(resource);
            if (match.hasMatch()) resource.replace(match.capturedStart(), match.capturedLength(), id);
        }
    }
    Json form = operation.data;
    form["resource"] = resource.toStdString();
    form["id"] = operation.id.toStdString();
    return form;
}

QCoro::Task<HttpResponse> OfflineSyncService::cachedRead(QString path, QString scope, QString user,
                                                         QString cacheKey, std::optional<Options> options,
                                                         QueryParameters query) {
    Json forms = Json::array();
    for (const PendingOperation& operation : pending()) {
        const QString resource = text(operation.data.value("resource", Json()));
        const QString opPath = text(operation.data.value("path", Json()));
        if (resource == path || opPath == path || resource.startsWith(path + QLatin1Char('/')))
            forms.push_back(projection(scope, operation));
    }
    const auto localView = [&] {
        const auto stored = readJson(cacheKey);
        if (forms.empty() && stored) return FieldOfflineProtocol::map(*stored);
        return FieldOfflineProtocol::project(path, stored.value_or(Json::object()), forms, companyOf(scope),
                                             user);
    };
    // Our own changes are not on the backend yet; its answer would hide them.
    if (!forms.empty()) co_return response(path, localView());

    const Json nearbyQuery = queryMap(query);
    std::optional<HttpResponse> answer;
    try {
        answer = co_await fieldGet(path, std::move(options), std::move(query));
    } catch (const TransportError& error) {
        if (!isTransportFailure(error)) throw;
        if (!raw(cacheKey) && !FieldOfflineProtocol::matchesDaily(path)) throw;
    }
    if (!answer) {
        cacheMode(true);
        const Json view = localView();
        co_return response(path, path == kNearby ? FieldOfflineProtocol::nearby(view, nearbyQuery) : view);
    }
    put(cacheKey, dumped(answer->data));
    if (path == kStatus) primeNearby(scope);
    cacheMode(false);
    co_return std::move(*answer);
}

QCoro::Task<void> OfflineSyncService::primeNearby(QString scope) {
    const QString key = QStringLiteral("cache:") + scope + QLatin1Char(':') + kNearby;
    if (raw(key)) co_return;
    QPointer<OfflineSyncService> self(this);
    std::shared_ptr<HttpClient> client = client_;
    try {
        RequestOptions request = client->prepare("GET", kNearby);
        const HttpResponse answer = co_await client->fetch(std::move(request));
        if (self && !self->disposed_ && self->scope() == scope) self->put(key, dumped(answer.data));
    } catch (const TransportError&) {
        // Only a head start for the time clock; the next status read tries again.
    }
}

}  // namespace hm
