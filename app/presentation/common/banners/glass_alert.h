#pragma once

#include <QColor>
#include <QFrame>
#include <QMargins>
#include <optional>

namespace hm {

// An inline notice box in the glass look: the colour's tint as fill and the colour as its 1-pixel border.
class GlassAlert : public QFrame {
public:
    GlassAlert(QWidget* content, const QColor& color, QMargins padding = QMargins(12, 12, 12, 12),
               std::optional<int> width = std::nullopt, QMargins margin = {}, double radius = 12,
               QWidget* parent = nullptr);
};

}  // namespace hm
