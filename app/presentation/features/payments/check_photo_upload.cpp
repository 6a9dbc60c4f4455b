#include "presentation/features/payments/check_photo_upload.h"

#include "core/services/storage_service.h"

namespace hm {

namespace {

QString checkPhotoExtension(const QString& pickedName) {
    const int dot = int(pickedName.lastIndexOf(QLatin1Char('.')));
    if (dot < 0) return QStringLiteral("jpg");
    return pickedName.mid(dot + 1).toLower();
}

}  // namespace

bool isCheckMethodName(const QString& methodName) {
    const QString lower = methodName.toLower();
    return lower.contains(QStringLiteral("check")) || lower.contains(QStringLiteral("cheque"));
}

QString checkPhotoFileName(const QString& pickedName, qint64 nowMs) {
    return QStringLiteral("check_") + QString::number(nowMs) + QLatin1Char('.') +
           checkPhotoExtension(pickedName);
}

QByteArray checkPhotoContentType(const QString& pickedName) {
    return checkPhotoExtension(pickedName) == u"png" ? QByteArrayLiteral("image/png")
                                                     : QByteArrayLiteral("image/jpeg");
}

QCoro::Task<QString> uploadCheckPhoto(StorageService& storage, PlatformFile photo, qint64 nowMs) {
    const QString name = photo.name();
    QByteArray bytes = photo.readBytes();
    co_return co_await storage.uploadBytesReturningPath(std::move(bytes), checkPhotoContentType(name),
                                                        checkPhotoFileName(name, nowMs));
}

}  // namespace hm
