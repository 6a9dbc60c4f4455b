#pragma once

#include <QFrame>
#include <QMargins>

namespace hm {

// The bottom bar of the glass look: surface colour and a 1-pixel line along its top edge only.
class GlassBar : public QFrame {
public:
    GlassBar(QWidget* child, QMargins padding = {}, QWidget* parent = nullptr);
};

}  // namespace hm
