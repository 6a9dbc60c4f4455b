#include "core/services/image_picker_service.h"

#include "core/log/debug_console.h"

namespace hm {
namespace {

bool& pickInProgress() {
    static bool busy = false;
    return busy;
}

QString textOf(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

ImagePickerService::ImagePickerService(std::shared_ptr<PlatformImagePicker> picker)
    : picker_(std::move(picker)) {}

ImagePickerService::AccessDeniedNotice& ImagePickerService::accessDeniedNotice() {
    static AccessDeniedNotice notice;
    return notice;
}

ImagePickerService::CropPage& ImagePickerService::cropPage() {
    static CropPage page;
    return page;
}

bool ImagePickerService::isPickInProgress() {
    return pickInProgress();
}

ImageSource ImagePickerService::showImageSourceDialog() const {
    // No camera on this platform, so there is nothing to choose between.
    return ImageSource::gallery;
}

QCoro::Task<bool> ImagePickerService::ensurePhotoLibraryAccess() {
    co_return true;
}

bool ImagePickerService::showPickerAccessDenied(Context context, const PlatformImageError& error) {
    if (error.code() != u"camera_access_denied" && error.code() != u"photo_access_denied") return false;
    if (context && accessDeniedNotice()) accessDeniedNotice()(context.data());
    return true;
}

QCoro::Task<std::optional<PlatformFile>> ImagePickerService::pickImageInternal(ImageSource source,
                                                                               Limits limits) {
    std::optional<PlatformImageError> failure;
    try {
        co_return co_await picker_->pickImage(source, limits.maxWidth, limits.maxHeight, limits.imageQuality);
    } catch (const PlatformImageError& e) {
        failure = e;
    }
    if (failure->code() == u"multiple_request") {
        debugPrint(QStringLiteral("Image pick superseded by concurrent request: ") + textOf(*failure));
        co_return std::nullopt;
    }
    const bool conversionFailed =
        failure->code() == u"invalid_image" || QString::fromUtf8(failure->what()).contains(u"public.jpeg");
    if (!conversionFailed) throw *failure;

    debugPrint(QStringLiteral("iOS image conversion failed, retrying without quality compression: ") +
               textOf(*failure));
    std::optional<PlatformImageError> secondFailure;
    try {
        co_return co_await picker_->pickImage(source, limits.maxWidth, limits.maxHeight, std::nullopt);
    } catch (const PlatformImageError& e) {
        secondFailure = e;
    }
    debugPrint(QStringLiteral("Retry also failed: ") + textOf(*secondFailure));
    QString finalError;
    try {
        co_return co_await picker_->pickImage(source, std::nullopt, std::nullopt, std::nullopt);
    } catch (const std::exception& e) {
        finalError = textOf(e);
    }
    debugPrint(QStringLiteral("Final attempt failed: ") + finalError);
    co_return std::nullopt;
}

QCoro::Task<std::optional<PlatformFile>> ImagePickerService::pickImageWithRetry(ImageSource source,
                                                                                Context context,
                                                                                Limits limits) {
    if (pickInProgress()) co_return std::nullopt;
    pickInProgress() = true;
    std::optional<PlatformImageError> platformError;
    std::exception_ptr otherError;
    try {
        auto file = co_await pickImageInternal(source, limits);
        pickInProgress() = false;
        co_return file;
    } catch (const PlatformImageError& e) {
        platformError = e;
    } catch (...) {
        otherError = std::current_exception();
    }
    pickInProgress() = false;
    if (otherError) std::rethrow_exception(otherError);
    if (context && showPickerAccessDenied(context, *platformError)) co_return std::nullopt;
    throw *platformError;
}

QCoro::Task<std::optional<PickedImage>> ImagePickerService::pickImageAsBytes(Context context) {
    const auto file = co_await pickImageWithRetry(showImageSourceDialog(), context, {85, 2048, 2048});
    if (!file) co_return std::nullopt;
    const PickedImage image{file->readBytes(), file->name()};
    co_return image;
}

QCoro::Task<std::vector<PickedImage>> ImagePickerService::pickImagesWithSource(Context context,
                                                                               int maxImages) {
    if (!context) co_return std::vector<PickedImage>{};
    const bool granted = co_await ensurePhotoLibraryAccess();
    if (!granted) co_return std::vector<PickedImage>{};
    co_return co_await pickMultipleImages(maxImages);
}

QCoro::Task<std::vector<PickedImage>> ImagePickerService::pickMultipleImages(int maxImages) {
    std::vector<PlatformFile> files;
    try {
        if (maxImages >= 2) {
            files = co_await picker_->pickMultiImage(2048, 2048, 85, maxImages);
        } else {
            auto one = co_await picker_->pickImage(ImageSource::gallery, 2048, 2048, 85);
            if (one) files.push_back(*one);
        }
    } catch (const PlatformImageError& e) {
        debugPrint(QStringLiteral("Error picking multiple images: ") + textOf(e));
        co_return std::vector<PickedImage>{};
    }
    std::vector<PickedImage> images;
    const size_t count = std::min(files.size(), size_t(std::max(maxImages, 0)));
    for (size_t i = 0; i < count; ++i) {
        try {
            images.push_back({files[i].readBytes(), files[i].name()});
        } catch (const std::exception& e) {
            debugPrint(QStringLiteral("Error reading image ") + files[i].name() + QStringLiteral(": ") +
                       textOf(e));
        }
    }
    co_return images;
}

QCoro::Task<std::optional<QByteArray>> ImagePickerService::pickAndCropProfileImage(Context context) {
    const auto file = co_await pickImageWithRetry(showImageSourceDialog(), context, {});
    if (!file || !context) co_return std::nullopt;
    const QByteArray bytes = file->readBytes();
    if (!context || !cropPage()) co_return bytes;
    const auto cropped = co_await cropPage()(context.data(), bytes);
    co_return cropped.value_or(bytes);
}

}  // namespace hm
