#include "presentation/shell/marks/hm_tag.h"

#include "presentation/shell/marks/hm_mark_font.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

HmTag::HmTag(const QString& text, QWidget* parent) : QLabel(text.toUpper(), parent) {
    setTextFormat(Qt::PlainText);
    setFont(hmMarkFont(12, 700, 0.96));
    const QString ink = hmColors(this)[u"ink"].name();
    setStyleSheet(QStringLiteral("color: %1; border: 1.5px solid %1; padding: 1px 6px;").arg(ink));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

}  // namespace hm
