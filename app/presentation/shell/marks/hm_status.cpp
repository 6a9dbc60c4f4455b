#include "presentation/shell/marks/hm_status.h"

#include <QFontMetrics>
#include <QPainter>

#include "presentation/shell/marks/hm_mark_font.h"

namespace hm {

HmStatus::HmStatus(const QString& label, const QColor& color, QWidget* parent)
    : QWidget(parent), label_(label), color_(color) {
    setFont(hmMarkFont(14, 600));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize HmStatus::sizeHint() const {
    const QFontMetrics metrics(font());
    return {10 + 8 + metrics.horizontalAdvance(label_), std::max(10, metrics.height())};
}

void HmStatus::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int middle = height() / 2;
    painter.fillRect(QRect(0, middle - 5, 10, 10), color_);
    painter.setPen(color_);
    painter.setFont(font());
    painter.drawText(QRect(18, 0, width() - 18, height()), Qt::AlignVCenter | Qt::AlignLeft, label_);
}

}  // namespace hm
