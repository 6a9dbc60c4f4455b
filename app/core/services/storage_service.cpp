#include "core/services/storage_service.h"

#include <QCoro/QCoroNetworkReply>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

#include "core/log/debug_console.h"
#include "core/network/multipart_body.h"
#include "core/network/secret_masking.h"
#include "core/services/firebase_service.h"
#include "core/services/secure_storage_service.h"

namespace hm {
namespace {

// "data" -> key when present, else the top-level key; none when neither holds a value.
QJsonValue answerValue(const QJsonObject& answer, const QString& key) {
    const QJsonValue data = answer.value(QStringLiteral("data"));
    if (data.isObject()) {
        const QJsonValue inner = data.toObject().value(key);
        if (!inner.isUndefined() && !inner.isNull()) return inner;
    }
    return answer.value(key);
}

QJsonObject decodeObject(const QByteArray& body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) throw std::runtime_error("the upload answer is not JSON");
    return document.object();
}

QString failureText(const char* prefix, int status, const QByteArray& body) {
    return QStringLiteral("%1: %2 - %3").arg(QLatin1String(prefix)).arg(status).arg(QString::fromUtf8(body));
}

QString requireUrl(const QByteArray& body) {
    const QJsonValue url = answerValue(decodeObject(body), QStringLiteral("url"));
    if (!url.isString()) throw std::runtime_error("type error: the upload answer has no text URL");
    // An empty address would be stored in the record as if the file were there.
    if (url.toString().isEmpty()) throw std::runtime_error("the upload answer has an empty URL");
    return url.toString();
}

// The stored file's URL from a success answer; a refusal fails with the status and the raw body.
QString acceptedUrl(int status, const QByteArray& body, const QString& successLine) {
    if (status != 200 && status != 201)
        throw StorageUploadError(failureText("Erro no upload", status, body), status);
    const QString url = requireUrl(body);
    debugPrint(successLine + maskSecretLocation(url));  // a signed address carries its token
    return url;
}

}  // namespace

StorageService::TokenReader& StorageService::defaultTokenReader() {
    static TokenReader reader = [] {
        return SecureStorageService::instance().read(QStringLiteral("auth_token"));
    };
    return reader;
}

StorageService::StorageService() : StorageService(QStringLiteral(HM_BACKEND_URL), defaultTokenReader()) {}

StorageService::StorageService(QString backendBaseUrl, TokenReader tokenReader)
    : baseUrl_(std::move(backendBaseUrl)), tokenReader_(std::move(tokenReader)) {}

std::optional<QByteArray> StorageService::getContentType(const QString& path) {
    static const QHash<QString, QByteArray> types = {
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"png", "image/png"},
        {"gif", "image/gif"},
        {"webp", "image/webp"},
        {"pdf", "application/pdf"},
        {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"xls", "application/vnd.ms-excel"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"mp4", "video/mp4"},
        {"mov", "video/quicktime"},
        {"mp3", "audio/mpeg"},
        {"wav", "audio/wav"},
    };
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0) return std::nullopt;
    const auto it = types.constFind(path.mid(dot + 1).toLower());
    if (it == types.constEnd()) return std::nullopt;
    return *it;
}

QCoro::Task<StorageService::Answer> StorageService::send(QString folder, QString fileName,
                                                         std::optional<QByteArray> contentType,
                                                         QByteArray bytes, QString filePath,
                                                         std::optional<Metadata> metadata) {
    // Plain statements around co_await: GCC 12 mishandles co_await inside a conditional expression.
    std::optional<QString> token;
    if (tokenReader_) token = co_await tokenReader_();
    MultipartBody form;
    form.addFile({QStringLiteral("file"), fileName, contentType.value_or("application/octet-stream"), bytes,
                  filePath});
    form.addField(QStringLiteral("folder"), folder);
    if (metadata) {
        QByteArray json = "{";
        // Written by hand so the members keep the caller's order.
        for (qsizetype i = 0; i < metadata->size(); ++i) {
            if (i > 0) json += ',';
            json += QJsonDocument(QJsonObject{{metadata->at(i).first, metadata->at(i).second}})
                        .toJson(QJsonDocument::Compact)
                        .mid(1)
                        .chopped(1);
        }
        json += '}';
        form.addField(QStringLiteral("metadata"), QString::fromUtf8(json));
    }
    QByteArray payload;
    QString encodeError;
    if (!form.encode(&payload, &encodeError)) throw std::runtime_error(encodeError.toStdString());

    QNetworkRequest request(QUrl(baseUrl_ + QStringLiteral("/storage/upload")));
    if (token) request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::ContentTypeHeader, form.contentType());
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.post(request, payload));
    co_await reply.get();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) throw std::runtime_error(reply->errorString().toStdString());
    co_return Answer{status, reply->readAll()};
}

QCoro::Task<QString> StorageService::uploadBytes(QByteArray bytes, QString fileName, QString folder,
                                                 std::optional<QByteArray> contentType) {
    PerformanceTrace trace = FirebaseService::createTrace(QStringLiteral("storage_upload_bytes"));
    trace.start();
    try {
        const Answer answer = co_await send(folder, fileName, contentType, bytes, {}, std::nullopt);
        trace.stop();
        // Computed before co_return: GCC 12 mishandles an exception thrown inside a co_return operand.
        const QString url =
            acceptedUrl(answer.status, answer.body, QStringLiteral("✅ Upload de bytes concluído: "));
        co_return url;
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("❌ Erro no upload de bytes: ") + QString::fromUtf8(e.what()));
        throw;
    }
}

QCoro::Task<QString> StorageService::uploadBytesReturningPath(QByteArray bytes, QByteArray contentType,
                                                              QString fileName) {
    const std::optional<QByteArray> type = contentType;
    const QString folder = QStringLiteral("check_photos");
    const Answer answer = co_await send(folder, fileName, type, bytes, {}, std::nullopt);
    if (answer.status != 200 && answer.status != 201)
        throw StorageUploadError(failureText("Upload failed", answer.status, answer.body), answer.status);
    const QJsonObject object = decodeObject(answer.body);
    const QJsonValue data = object.value(QStringLiteral("data"));
    // The path inside "data" decides when "data" has one, even an empty one.
    QJsonValue path = data.isObject() ? data.toObject().value(QStringLiteral("path")) : QJsonValue();
    if (path.isUndefined() || path.isNull()) path = object.value(QStringLiteral("path"));
    if (!path.isString() || path.toString().isEmpty())
        throw std::runtime_error("Upload response has no path");
    co_return path.toString();
}

QCoro::Task<QString> StorageService::uploadFile(QString filePath, QString fileName, Metadata metadata) {
    PerformanceTrace trace = FirebaseService::createTrace(QStringLiteral("storage_upload"));
    trace.start();
    try {
        if (!QFileInfo::exists(filePath))
            throw std::runtime_error(("file not found: " + filePath).toStdString());
        const std::optional<QByteArray> contentType = getContentType(filePath);
        const QString folder = QStringLiteral("user_profiles");
        const Answer answer = co_await send(folder, fileName, contentType, {}, filePath, metadata);
        trace.stop();
        const QString url = acceptedUrl(answer.status, answer.body, QStringLiteral("✅ Upload concluído: "));
        co_return url;
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("❌ Erro no upload: ") + QString::fromUtf8(e.what()));
        throw;
    }
}

QCoro::Task<QString> StorageService::uploadImage(QString fileName, QString filePath) {
    try {
        const Metadata metadata = {{QStringLiteral("maxWidth"), QStringLiteral("512")},
                                   {QStringLiteral("maxHeight"), QStringLiteral("512")},
                                   {QStringLiteral("quality"), QStringLiteral("85")}};
        co_return co_await uploadFile(filePath, fileName, metadata);
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("❌ Erro no upload de imagem: ") + QString::fromUtf8(e.what()));
        throw;
    }
}

}  // namespace hm
