#include "presentation/common/marks/hm_status.h"

#include <QFontMetrics>
#include <QPainter>

namespace hm {
namespace {

QFont statusFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace

HmStatus::HmStatus(const QString& label, const QColor& color, QWidget* parent)
    : QWidget(parent), label_(label), color_(color) {
    setObjectName(QStringLiteral("HmStatus"));
    setFont(statusFont(font()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize HmStatus::sizeHint() const {
    const QFontMetrics metrics(font());
    return {10 + 8 + metrics.horizontalAdvance(label_), std::max(10, metrics.height())};
}

void HmStatus::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(0, (height() - 10) / 2, 10, 10), color_);
    painter.setPen(color_);
    painter.drawText(QRect(18, 0, width() - 18, height()), Qt::AlignLeft | Qt::AlignVCenter, label_);
}

}  // namespace hm
