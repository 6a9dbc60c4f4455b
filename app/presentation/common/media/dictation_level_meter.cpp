#include "presentation/common/media/dictation_level_meter.h"

#include <QPainter>
#include <algorithm>

namespace hm {

DictationLevelMeter::DictationLevelMeter(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DictationLevelMeter"));
    setFixedSize(120, 28);
}

void DictationLevelMeter::setLevels(QList<double> levels, const QColor& color) {
    if (levels == levels_ && color == color_) return;
    levels_ = std::move(levels);
    color_ = color;
    update();
}

QList<QLineF> DictationLevelMeter::bars(const QList<double>& levels, double width, double height) {
    const double slot = width / 32.0;
    const double middle = height / 2.0;
    const qsizetype count = levels.size();
    QList<QLineF> lines;
    for (qsizetype i = 0; i < count; ++i) {
        const double half = std::max(1.0, levels[i] * (middle - 1));
        const double x = width - double(count - i) * slot + slot / 2;
        lines << QLineF(x, middle - half, x, middle + half);
    }
    return lines;
}

void DictationLevelMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(bars(levels_, width(), height()));
}

}  // namespace hm
