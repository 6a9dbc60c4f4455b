#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace hm {

enum class ImageSource { gallery, camera };

// A file the platform picker returned: its path and, when the platform supplied it, its content.
struct PlatformFile {
    QString path;
    std::optional<QByteArray> bytes;

    // The last part of the path after the last back-slash (the picker reports Windows paths).
    QString name() const;
    // The content, read from the path when the platform did not supply it; throws when unreadable.
    QByteArray readBytes() const;
};

// A failure the platform picker reports with a code ("photo_access_denied", "invalid_image",
// "multiple_request", ...).
class PlatformImageError : public std::runtime_error {
public:
    PlatformImageError(QString code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(std::move(code)) {}
    const QString& code() const { return code_; }

private:
    QString code_;
};

// The platform's image picker (on the desktop the system's file-open dialog filtered to images). Limits
// are hints the platform may honour; absent means none.
class PlatformImagePicker {
public:
    virtual ~PlatformImagePicker() = default;
    virtual QCoro::Task<std::optional<PlatformFile>> pickImage(ImageSource source,
                                                               std::optional<int> maxWidth,
                                                               std::optional<int> maxHeight,
                                                               std::optional<int> quality) = 0;
    virtual QCoro::Task<std::vector<PlatformFile>> pickMultiImage(int maxWidth, int maxHeight, int quality,
                                                                  int limit) = 0;
};

}  // namespace hm
