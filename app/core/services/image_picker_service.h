#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/services/platform_image_picker.h"

namespace hm {

struct PickedImage {
    QByteArray bytes;
    QString name;
    bool operator==(const PickedImage&) const = default;
};

// The common way for screens to get images from the user: one image, several, or a cropped profile
// picture. One single-image dialog at a time for the whole program; fallbacks when the platform cannot
// convert an image; a friendly message when the system denies access to photos. A screen passes itself
// as the context; a context that has gone (null) is "no longer mounted".
class ImagePickerService {
public:
    using Context = QPointer<QObject>;
    // Shows the persistent "camera access off" message with the "open settings" action (set by the
    // application's views; the service itself has no widgets).
    using AccessDeniedNotice = std::function<void(QObject* context)>;
    // Opens the crop page on the bytes; none when it was left without a result.
    using CropPage =
        std::function<QCoro::Task<std::optional<QByteArray>>(QObject* context, QByteArray bytes)>;

    explicit ImagePickerService(std::shared_ptr<PlatformImagePicker> picker);

    QCoro::Task<std::optional<PickedImage>> pickImageAsBytes(Context context);
    QCoro::Task<std::vector<PickedImage>> pickImagesWithSource(Context context, int maxImages = 10);
    QCoro::Task<std::vector<PickedImage>> pickMultipleImages(int maxImages);
    QCoro::Task<std::optional<QByteArray>> pickAndCropProfileImage(Context context);

    static bool showPickerAccessDenied(Context context, const PlatformImageError& error);
    static QCoro::Task<bool> ensurePhotoLibraryAccess();

    static AccessDeniedNotice& accessDeniedNotice();
    static CropPage& cropPage();
    static bool isPickInProgress();

private:
    struct Limits {
        int imageQuality = 90;
        int maxHeight = 1024;
        int maxWidth = 1024;
    };

    ImageSource showImageSourceDialog() const;
    QCoro::Task<std::optional<PlatformFile>> pickImageWithRetry(ImageSource source, Context context,
                                                                Limits limits);
    QCoro::Task<std::optional<PlatformFile>> pickImageInternal(ImageSource source, Limits limits);

    std::shared_ptr<PlatformImagePicker> picker_;
};

}  // namespace hm
