#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace hm {

// An upload the backend refused: "<prefix>: <status> - <body>".
class StorageUploadError : public std::runtime_error {
public:
    StorageUploadError(const QString& message, int status)
        : std::runtime_error(message.toStdString()), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

// Puts files into the backend's file storage with one plain multipart request each: only the bearer token
// and "Accept" go with it (no context headers, no sign-out on 401, no resends, no offline route). Failures
// pass to the caller; an answer without a usable URL or path is a failure too.
class StorageService {
public:
    // Reads the session token ("auth_token" of the secure store); none sends no "Authorization".
    using TokenReader = std::function<QCoro::Task<std::optional<QString>>()>;
    // (name, value) of the metadata, in order.
    using Metadata = QList<QPair<QString, QString>>;

    StorageService();
    StorageService(QString backendBaseUrl, TokenReader tokenReader);

    QCoro::Task<QString> uploadBytes(QByteArray bytes, QString fileName, QString folder,
                                     std::optional<QByteArray> contentType = std::nullopt);
    QCoro::Task<QString> uploadBytesReturningPath(QByteArray bytes, QByteArray contentType, QString fileName);
    QCoro::Task<QString> uploadImage(QString fileName, QString filePath);
    QCoro::Task<QString> uploadFile(QString filePath, QString fileName, Metadata metadata);

    static std::optional<QByteArray> getContentType(const QString& path);

    // The token reader new services use: the secure store's "auth_token".
    static TokenReader& defaultTokenReader();

private:
    struct Answer {
        int status = 0;
        QByteArray body;
    };
    QCoro::Task<Answer> send(QString folder, QString fileName, std::optional<QByteArray> contentType,
                             QByteArray bytes, QString filePath, std::optional<Metadata> metadata);

    QString baseUrl_;
    TokenReader tokenReader_;
};

}  // namespace hm
