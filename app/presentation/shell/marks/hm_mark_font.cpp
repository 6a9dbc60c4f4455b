#include "presentation/shell/marks/hm_mark_font.h"

#include "presentation/theme/app_theme.h"

namespace hm {

QFont hmMarkFont(int pixelSize, int weight, double letterSpacing) {
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    if (letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

}  // namespace hm
