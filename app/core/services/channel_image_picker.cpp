#include "core/services/channel_image_picker.h"

#include "core/services/channel_call.h"

namespace hm {

QCoro::Task<QStringList> ChannelImagePicker::openImages(bool multiple) {
    const QVariantMap args = {
        {QStringLiteral("acceptedTypes"),
         QStringList{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                     QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("bmp")}},
        {QStringLiteral("multiple"), multiple}};
    const host::PluginReply reply =
        co_await callChannel(channels_, QStringLiteral("file_selector"), QStringLiteral("openFiles"), args);
    if (reply.status == host::PluginReply::Status::Unsupported)
        throw PlatformImageError(QStringLiteral("unsupported"), reply.error);
    if (!reply.ok()) throw PlatformImageError(QStringLiteral("picker_error"), reply.error);
    co_return reply.value.toStringList();
}

QCoro::Task<std::optional<PlatformFile>> ChannelImagePicker::pickImage(ImageSource source, std::optional<int>,
                                                                       std::optional<int>,
                                                                       std::optional<int>) {
    if (source == ImageSource::camera)
        throw PlatformImageError(QStringLiteral("no_available_camera"),
                                 QStringLiteral("No camera on this platform"));
    const QStringList paths = co_await openImages(false);
    if (paths.isEmpty()) co_return std::nullopt;
    co_return PlatformFile{paths.first(), std::nullopt};
}

QCoro::Task<std::vector<PlatformFile>> ChannelImagePicker::pickMultiImage(int, int, int, int) {
    std::vector<PlatformFile> files;
    for (const QString& path : co_await openImages(true)) files.push_back({path, std::nullopt});
    co_return files;
}

}  // namespace hm
