#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QPainterPath;

namespace hm {

class QrCode;

// Draws a QR code as vector squares on any painter: a widget, an image, a printer or a PDF writer. The
// dark modules form one filled path, so no hairline seams show between neighbours at any zoom, and the
// light background (quiet zone included) is filled first so the code reads on a coloured page.
struct QrCodePainter {
    // Light modules around the symbol that readers need; four is the standard's minimum.
    static constexpr int kQuietZoneModules = 4;

    // The largest square inside `target`, centred: where the symbol and its quiet zone go.
    static QRectF symbolRect(const QRectF& target);
    // The dark modules as one path in module units (one module = 1 × 1, origin at the symbol's corner).
    static QPainterPath modulePath(const QrCode& code);

    static void paint(QPainter& painter, const QrCode& code, const QRectF& target,
                      const QColor& dark = Qt::black, const QColor& light = Qt::white,
                      int quietZone = kQuietZoneModules);
};

}  // namespace hm
