#pragma once

#include <QWidget>
#include <optional>

#include "presentation/common/images/qv_network_image.h"

namespace hm {

struct AppImageOptions {
    QString url{};
    std::optional<int> width{};
    int height = 48;
    ImageFit fit = ImageFit::cover;
    std::optional<double> cornerRadius{};  // 12, scaled, when none
    char16_t placeholderIcon = 0;          // the picture icon when 0
};

// A rounded network picture: a shimmer while it loads, an icon placeholder without a URL or on failure.
class AppImage : public QWidget {
public:
    explicit AppImage(AppImageOptions options, QWidget* parent = nullptr);

    // 0.4 x the smaller side (0.4 x height without a width).
    static double placeholderIconSize(std::optional<int> width, int height);
    static QWidget* placeholder(const AppImageOptions& options, double radius, QWidget* parent = nullptr);
};

}  // namespace hm
