#include "presentation/common/support/screenshot_service.h"

#include <QBuffer>
#include <QPixmap>
#include <QWidget>

#include "core/log/debug_console.h"
#include "core/time/clock.h"

namespace hm {
namespace {

std::optional<PendingAttachment>& slot() {
    static std::optional<PendingAttachment> pending;
    return pending;
}

}  // namespace

QPointer<QWidget>& ScreenshotService::boundaryKey() {
    static QPointer<QWidget> boundary;
    return boundary;
}

std::optional<PendingAttachment> ScreenshotService::capture() {
    QWidget* boundary = boundaryKey().data();
    if (!boundary || boundary->size().isEmpty()) return std::nullopt;
    try {
        constexpr qreal kPixelRatio = 2.0;
        QPixmap image(boundary->size() * kPixelRatio);
        image.setDevicePixelRatio(kPixelRatio);
        image.fill(Qt::transparent);
        boundary->render(&image);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG") || png.isEmpty()) return std::nullopt;
        const qint64 millis = Clock::instance().now().toMSecsSinceEpoch();
        PendingAttachment attachment{QStringLiteral("screenshot_%1.png").arg(millis), png};
        slot() = attachment;
        return attachment;
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("ScreenshotService.capture failed: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

const std::optional<PendingAttachment>& ScreenshotService::pendingScreenshot() {
    return slot();
}

std::optional<PendingAttachment> ScreenshotService::takePendingScreenshot() {
    auto taken = std::move(slot());
    slot().reset();
    return taken;
}

void ScreenshotService::clearForTesting() {
    slot().reset();
}

}  // namespace hm
