#include "presentation/common/marks/hm_tag.h"

#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

HmTag::HmTag(const QString& text, QWidget* parent) : QLabel(text.toUpper(), parent) {
    setObjectName(QStringLiteral("HmTag"));
    setTextFormat(Qt::PlainText);
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.96);
    setFont(font);
    const QString ink = AppColors::css(hmColors(this)[u"ink"]);
    // Style sheets take whole pixels: the 1.5 px outline is drawn at 2 px with the same ink.
    setStyleSheet(
        QStringLiteral(
            "#HmTag { color: %1; border: 2px solid %1; padding: 0px 5px; background: transparent; }")
            .arg(ink));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

}  // namespace hm
