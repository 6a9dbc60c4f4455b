#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace hm {

// The nineteen accent colours as round swatches in a wrapping row; a tap hands the colour to the action.
class ColorPalettePicker : public QWidget {
public:
    ColorPalettePicker(const QColor& selected, std::function<void(const QColor&)> onColor,
                       QWidget* parent = nullptr);
};

}  // namespace hm
