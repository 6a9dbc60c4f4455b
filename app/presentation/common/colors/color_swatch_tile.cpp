#include "presentation/common/colors/color_swatch_tile.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "core/utils/readable_color.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/radius_scale_theme.h"

namespace hm {
namespace {

// Room around the swatch for the glow of the selected look.
constexpr int kGlowRoom = 5;

}  // namespace

ColorSwatchTile::ColorSwatchTile(Options options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , selection_(options_.isSelected ? 1 : 0)
    , animation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("ColorSwatchTile"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    animation_->setDuration(200);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        selection_ = value.toDouble();
        update();
    });
}

QSize ColorSwatchTile::sizeHint() const {
    return {options_.size + 2 * kGlowRoom, options_.size + 2 * kGlowRoom};
}

void ColorSwatchTile::setSelected(bool selected) {
    if (selected == options_.isSelected) return;
    options_.isSelected = selected;
    animation_->stop();
    animation_->setStartValue(selection_);
    animation_->setEndValue(selected ? 1.0 : 0.0);
    animation_->start();
}

void ColorSwatchTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && options_.onTap)
        options_.onTap();
}

void ColorSwatchTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const HmColors& colors = hmColors(this);
    const QRectF box(kGlowRoom, kGlowRoom, options_.size, options_.size);
    const bool circle = options_.shape == Shape::circle;
    const double radius = circle ? options_.size / 2.0 : scaledRadius(this, 8);
    const auto shapeOf = [&](const QRectF& r, double extra) {
        QPainterPath path;
        if (circle)
            path.addEllipse(r);
        else
            path.addRoundedRect(r, radius + extra, radius + extra);
        return path;
    };

    if (selection_ > 0) {
        // The glow: the colour at 40 % fading out over the blur.
        for (int ring = 4; ring >= 1; --ring) {
            QColor glow = options_.color;
            glow.setAlphaF(0.4 * selection_ * (5 - ring) / 8.0);
            painter.fillPath(shapeOf(box.adjusted(-ring - 1, -ring - 1, ring + 1, ring + 1), ring + 1), glow);
        }
    }
    painter.fillPath(shapeOf(box, 0), options_.color);

    const QColor selectedBorder = options_.selectedBorderColor.value_or(colors[u"signal"]);
    const QColor plainBorder = AppColors::withAlpha(colors[u"line"], 0.3);
    const double width = 1 + 2 * selection_;
    QColor border = selection_ >= 0.5 ? selectedBorder : plainBorder;
    painter.setPen(QPen(border, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shapeOf(box.adjusted(width / 2, width / 2, -width / 2, -width / 2), -width / 2));

    if (selection_ > 0) {
        painter.setOpacity(selection_);
        const QColor mark = QColor::fromRgba(ReadableColor::foreground(options_.color.rgba()));
        painter.drawPixmap(QPointF(box.center().x() - 10, box.center().y() - 10),
                           glyphPixmap(Glyph::check, 20, mark));
    }
}

}  // namespace hm
