#include "presentation/common/images/desktop_image_picker.h"

#include <QApplication>
#include <QFileDialog>

namespace hm {

namespace {
QString imageFilter() {
    return QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.heic)");
}
}  // namespace

QCoro::Task<std::optional<PlatformFile>> DesktopImagePicker::pickImage(ImageSource source, std::optional<int>,
                                                                       std::optional<int>,
                                                                       std::optional<int>) {
    if (source == ImageSource::camera)
        throw PlatformImageError(QStringLiteral("camera_unavailable"),
                                 QStringLiteral("No camera to capture with."));
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), imageFilter());
    if (path.isEmpty()) co_return std::nullopt;
    co_return PlatformFile{path, std::nullopt};
}

QCoro::Task<std::vector<PlatformFile>> DesktopImagePicker::pickMultiImage(int, int, int, int limit) {
    const QStringList paths =
        QFileDialog::getOpenFileNames(QApplication::activeWindow(), QString(), QString(), imageFilter());
    std::vector<PlatformFile> files;
    for (const QString& path : paths) {
        if (limit > 0 && int(files.size()) >= limit) break;
        files.push_back(PlatformFile{path, std::nullopt});
    }
    co_return files;
}

ImagePickerService& appImagePickerService() {
    static ImagePickerService service(std::make_shared<DesktopImagePicker>());
    return service;
}

}  // namespace hm
