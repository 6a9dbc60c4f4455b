#include "presentation/common/selectors/tile_label.h"

#include <QLabel>

namespace hm {

QLabel* tileLabel(const QString& text, TextRole role, const QColor& color, QWidget* parent, int weight) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, role, color, weight);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

}  // namespace hm
