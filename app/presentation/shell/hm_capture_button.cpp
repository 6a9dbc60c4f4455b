#include "presentation/shell/hm_capture_button.h"

#include <QPainter>

#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/shell/hm_capture_sheet.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

HmCaptureButton::HmCaptureButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("HmCaptureButton"));
    setFixedSize(64, 64);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(AppLocalizations::of().hmCapture());
    setToolTip(AppLocalizations::of().hmCapture());
    connect(this, &QAbstractButton::clicked, this, [this] { showHmCaptureSheet(this); });
}

void HmCaptureButton::paintEvent(QPaintEvent*) {
    const HmColors& colours = hmColors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    painter.setPen(Qt::NoPen);
    // A 3-pixel halo in the signal colour around the 56-pixel primary circle.
    painter.setBrush(colours[u"signal"]);
    painter.drawEllipse(centre, 31, 31);
    painter.setBrush(isDown() ? colours[u"primary"].darker(115) : colours[u"primary"]);
    painter.drawEllipse(centre, 28, 28);
    const QPixmap plus = glyphPixmap(Glyph::add, 30, colours[u"on-primary"]);
    painter.drawPixmap(QPointF(centre.x() - 15, centre.y() - 15), plus);
}

}  // namespace hm
