#include "presentation/features/crew_time/punch_button_look.h"

#include <QAbstractButton>
#include <QLabel>

#include "presentation/common/icons/icon_from_name.h"

namespace hm {

void stylePunchButton(QAbstractButton* button, const QColor& color, bool filled) {
    QColor faded = color;
    faded.setAlphaF(0.45);
    const QString rule =
        filled ? QStringLiteral(
                     "QAbstractButton { background: %1; color: white; border: none; border-radius: 12px;"
                     " padding: 4px 16px; font-weight: 600; }"
                     "QAbstractButton:disabled { background: %2; }")
                     .arg(color.name(QColor::HexArgb), faded.name(QColor::HexArgb))
               : QStringLiteral(
                     "QAbstractButton { background: transparent; color: %1; border: 1px solid %1;"
                     " border-radius: 12px; padding: 4px 16px; font-weight: 600; }"
                     "QAbstractButton:disabled { color: %2; border-color: %2; }")
                     .arg(color.name(QColor::HexArgb), faded.name(QColor::HexArgb));
    button->setStyleSheet(rule);
    button->setCursor(Qt::PointingHandCursor);
}

QLabel* tintedGlyphCircle(char16_t glyph, const QColor& color, int diameter, QWidget* parent) {
    auto* badge = new QLabel(parent);
    badge->setFixedSize(diameter, diameter);
    badge->setAlignment(Qt::AlignCenter);
    QColor tint = color;
    tint.setAlphaF(0.15);
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                             .arg(tint.name(QColor::HexArgb))
                             .arg(diameter / 2));
    badge->setPixmap(glyphPixmap(glyph, diameter / 2, color));
    return badge;
}

}  // namespace hm
