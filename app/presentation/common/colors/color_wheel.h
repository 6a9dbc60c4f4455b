#pragma once

#include <QColor>
#include <QWidget>

class QLineEdit;

namespace hm {

// The hue ring around a shade square, 190 pixels across, with the colour's code under it. Dragging only
// previews; the colour is reported when the pointer is released or a code has been entered.
class ColorWheel : public QWidget {
    Q_OBJECT
public:
    explicit ColorWheel(const QColor& color, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return color_; }
    QLineEdit* codeField() const { return code_; }
    // "#RRGGBB" in upper case, alpha dropped.
    static QString codeOf(const QColor& color);

signals:
    void colorCommitted(const QColor& color);

private:
    class Surface;
    void preview(const QColor& color);
    void commitCode();

    QColor color_;
    Surface* surface_;
    QLineEdit* code_;
};

}  // namespace hm
