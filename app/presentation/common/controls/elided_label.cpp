#include "presentation/common/controls/elided_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>

namespace hm {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent, int maxLines)
    : QLabel(parent), maxLines_(std::max(1, maxLines)) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString& text) {
    full_ = text;
    setToolTip(text);
    elide();
}

QSize ElidedLabel::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    return {0, metrics.lineSpacing()};
}

QSize ElidedLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    const int natural = metrics.horizontalAdvance(full_);
    const int lines =
        maxLines_ == 1 ? 1 : std::min(maxLines_, std::max(1, natural / std::max(1, width()) + 1));
    return {natural, metrics.lineSpacing() * lines};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) elide();
}

void ElidedLabel::elide() {
    const QFontMetrics metrics(font());
    const int available = std::max(0, width());
    if (available == 0 || metrics.horizontalAdvance(full_) <= available) {
        if (text() != full_) setText(full_);
        return;
    }
    if (maxLines_ == 1) {
        setText(metrics.elidedText(full_, Qt::ElideRight, available));
        return;
    }
    // Several lines: keep whole lines while they fit, then cut the last one.
    QTextLayout layout(full_, font());
    layout.beginLayout();
    QStringList lines;
    for (int i = 0; i < maxLines_; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(available);
        if (i == maxLines_ - 1)
            lines << metrics.elidedText(full_.mid(line.textStart()), Qt::ElideRight, available);
        else
            lines << full_.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    setWordWrap(false);
    setText(lines.join(QLatin1Char('\n')));
}

}  // namespace hm
