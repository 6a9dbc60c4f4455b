#pragma once

#include "core/services/platform_image_picker.h"

namespace hm::host {
class ChannelRegistry;
}

namespace hm {

// The platform image picker through the runner's "file_selector" plug-in (the system's file-open dialog
// filtered to images). A plug-in that answers "unsupported" fails the pick with the code "unsupported"
// and its message; a cancelled dialog gives no file.
class ChannelImagePicker : public PlatformImagePicker {
public:
    explicit ChannelImagePicker(host::ChannelRegistry& channels) : channels_(channels) {}

    QCoro::Task<std::optional<PlatformFile>> pickImage(ImageSource source, std::optional<int> maxWidth,
                                                       std::optional<int> maxHeight,
                                                       std::optional<int> quality) override;
    QCoro::Task<std::vector<PlatformFile>> pickMultiImage(int maxWidth, int maxHeight, int quality,
                                                          int limit) override;

private:
    QCoro::Task<QStringList> openImages(bool multiple);

    host::ChannelRegistry& channels_;
};

}  // namespace hm
