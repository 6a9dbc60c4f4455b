#pragma once

#include <QFrame>
#include <QMargins>

namespace hm {

// The bordered surface panel of the glass look: surface colour, a 1-pixel line border, rounded corners.
class GlassPanel : public QFrame {
public:
    GlassPanel(QWidget* child, QMargins padding = {}, QMargins margin = {}, double radius = 16,
               QWidget* parent = nullptr);
    QFrame* surface() const { return surface_; }

private:
    QFrame* surface_;
};

}  // namespace hm
