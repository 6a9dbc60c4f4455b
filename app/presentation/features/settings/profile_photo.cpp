#include "presentation/features/settings/profile_photo.h"

#include <QDir>
#include <QFile>
#include <QPointer>

#include "core/errors/app_exception.h"
#include "core/services/storage_service.h"
#include "presentation/common/images/desktop_image_picker.h"

namespace hm {

ProfilePhoto ProfilePhoto::defaults() {
    ProfilePhoto photo;
    photo.pick = [](QObject* context) -> QCoro::Task<std::optional<QByteArray>> {
        const QPointer<QObject> guarded(context);
        co_return co_await appImagePickerService().pickAndCropProfileImage(guarded);
    };
    photo.uploadImage = [](QString fileName, QString filePath) -> QCoro::Task<QString> {
        StorageService storage;
        co_return co_await storage.uploadImage(fileName, filePath);
    };
    return photo;
}

QCoro::Task<QString> ProfilePhoto::upload(std::function<QCoro::Task<QString>(QString, QString)> uploadImage,
                                          QByteArray bytes, QString userId) {
    if (userId.isEmpty()) userId = QStringLiteral("unknown");
    const QString path =
        QDir(QDir::tempPath()).filePath(QStringLiteral("profile_") + userId + QStringLiteral(".jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        file.remove();
        throw AppException(file.errorString());
    }
    file.close();
    const QString name = userId + QStringLiteral(".jpg");
    if (!uploadImage) {
        QFile::remove(path);
        throw AppException(QStringLiteral("No file storage"));
    }
    try {
        const QString url = co_await uploadImage(name, path);
        QFile::remove(path);
        co_return url;
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

}  // namespace hm
