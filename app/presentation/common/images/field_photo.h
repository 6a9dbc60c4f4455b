#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "presentation/common/images/qv_network_image.h"

namespace hm {
namespace state {
class ProviderContainer;
}

// The photo view of the field screens. A photo captured offline on this device shows from the bytes kept
// in the offline queue, both under its "offline-photo:" reference and, after its upload was accepted,
// under the backend's URL, so it is never downloaded again. Everything else is the network picture.
class FieldPhoto : public QWidget {
public:
    enum class Shown { network, captured, offlinePlaceholder };

    FieldPhoto(state::ProviderContainer& container, const QString& url,
               std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt,
               std::optional<ImageFit> fit = std::nullopt, QWidget* parent = nullptr);

    Shown shown() const { return shown_; }
    static constexpr const char* kOfflinePrefix = "offline-photo:";

private:
    void showNetwork(const QString& url, QSize size, ImageFit fit);
    void showCaptured(const QImage& image, QSize size, ImageFit fit);
    void showOfflinePlaceholder(QSize size);

    Shown shown_ = Shown::network;
};

}  // namespace hm
