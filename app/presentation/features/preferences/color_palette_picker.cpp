#include "presentation/features/preferences/color_palette_picker.h"

#include "presentation/common/colors/color_swatch_tile.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/features/preferences/appearance_choices.h"
#include "presentation/theme/app_theme.h"

namespace hm {

ColorPalettePicker::ColorPalettePicker(const QColor& selected, std::function<void(const QColor&)> onColor,
                                       QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ColorPalettePicker"));
    auto* flow = new WrapLayout(this, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const QRgb color : accentPalette()) {
        ColorSwatchTile::Options options;
        options.color = QColor::fromRgba(color);
        options.isSelected = color == selected.rgba();
        options.size = 40;
        options.shape = ColorSwatchTile::Shape::circle;
        options.selectedBorderColor = AppTheme::current().scheme.onSurface;
        options.onTap = [onColor, color] { onColor(QColor::fromRgba(color)); };
        flow->addWidget(new ColorSwatchTile(options));
    }
}

}  // namespace hm
