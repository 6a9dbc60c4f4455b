#pragma once

#include <QWidget>

namespace hm {

// Paints the page background colour behind the shell's content.
class AppGlassBackground : public QWidget {
public:
    explicit AppGlassBackground(QWidget* child, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace hm
