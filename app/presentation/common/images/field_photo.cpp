#include "presentation/common/images/field_photo.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/log/debug_console.h"
#include "core/network/network_client_provider.h"
#include "core/offline/offline_sync_service.h"
#include "core/state/provider_container.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

// The side of a photo box when the screen gives no size.
constexpr int kDefaultSide = 96;

QLabel* iconBox(char16_t glyph, QSize size, const QString& name) {
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* box = new QLabel;
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedSize(size);
    const int side = std::max(1, static_cast<int>(0.4 * std::min(size.width(), size.height())));
    box->setPixmap(glyphPixmap(
        glyph, side, scheme.onSurfaceVariant.isValid() ? scheme.onSurfaceVariant : scheme.onSurface));
    return box;
}

// The captured bytes, or none when the queue holds nothing for the photo or the lookup failed.
std::optional<QByteArray> capturedBytes(OfflineSyncService& service, const QString& url) {
    try {
        return service.photoBytes(url);
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("FieldPhoto: no captured bytes for ") + url + QStringLiteral(": ") +
                   QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

}  // namespace

FieldPhoto::FieldPhoto(state::ProviderContainer& container, const QString& url, std::optional<int> width,
                       std::optional<int> height, std::optional<ImageFit> fit, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("FieldPhoto"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const QSize size(width.value_or(height.value_or(kDefaultSide)),
                     height.value_or(width.value_or(kDefaultSide)));
    const ImageFit imageFit = fit.value_or(ImageFit::cover);

    // Read once: the engine does not change while the photo is on screen.
    const std::shared_ptr<OfflineRequestEngine> engine = container.read(offlineSyncServiceProvider());
    auto* service = dynamic_cast<OfflineSyncService*>(engine.get());
    if (!service || !service->isEnabled()) {
        showNetwork(url, size, imageFit);
        return;
    }
    const std::optional<QByteArray> bytes = capturedBytes(*service, url);
    const QImage image = bytes ? QImage::fromData(*bytes) : QImage();
    if (!image.isNull()) {
        showCaptured(image, size, imageFit);
    } else if (url.startsWith(QLatin1String(kOfflinePrefix))) {
        // The photo lives only on this device and its bytes are gone: never a broken download.
        showOfflinePlaceholder(size);
    } else {
        showNetwork(url, size, imageFit);
    }
}

void FieldPhoto::showNetwork(const QString& url, QSize size, ImageFit fit) {
    shown_ = Shown::network;
    layout()->addWidget(
        new QvNetworkImage(url, size, fit, nullptr,
                           iconBox(Glyph::brokenImage, size, QStringLiteral("FieldPhotoBroken")), 0, this));
}

void FieldPhoto::showCaptured(const QImage& image, QSize size, ImageFit fit) {
    shown_ = Shown::captured;
    layout()->addWidget(new QvNetworkImage(image, size, fit, 0, this));
}

void FieldPhoto::showOfflinePlaceholder(QSize size) {
    shown_ = Shown::offlinePlaceholder;
    layout()->addWidget(iconBox(Glyph::photo, size, QStringLiteral("FieldPhotoOffline")));
}

}  // namespace hm
