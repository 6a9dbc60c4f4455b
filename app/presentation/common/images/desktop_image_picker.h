#pragma once

#include <memory>

#include "core/services/image_picker_service.h"
#include "core/services/platform_image_picker.h"

namespace hm {

// The desktop's image picker: the system's open-file dialog filtered to pictures. A desktop has no camera
// to shoot with here, so asking for one is reported as the platform's "camera_unavailable".
class DesktopImagePicker : public PlatformImagePicker {
public:
    QCoro::Task<std::optional<PlatformFile>> pickImage(ImageSource source, std::optional<int> maxWidth,
                                                       std::optional<int> maxHeight,
                                                       std::optional<int> quality) override;
    QCoro::Task<std::vector<PlatformFile>> pickMultiImage(int maxWidth, int maxHeight, int quality,
                                                          int limit) override;
};

// The application's one image picker service over the desktop picker.
ImagePickerService& appImagePickerService();

}  // namespace hm
