#include "presentation/theme/text_styles.h"

#include <QLabel>

#include "presentation/theme/app_theme.h"

namespace hm {

TextStyle textStyle(TextRole role) {
    switch (role) {
        case TextRole::displayLarge:
            return {60, 800, -0.6, 1.0, false};
        case TextRole::displayMedium:
            return {44, 800, -0.44, 48.0 / 44, false};
        case TextRole::displaySmall:
            return {32, 800, -0.32, 36.0 / 32, false};
        case TextRole::headlineLarge:
            return {32, 800, -0.32, 36.0 / 32, false};
        case TextRole::headlineMedium:
            return {24, 800, -0.24, 28.0 / 24, false};
        case TextRole::headlineSmall:
            return {24, 700, -0.12, 28.0 / 24, false};
        case TextRole::titleLarge:
            return {18, 700, 0, 24.0 / 18, false};
        case TextRole::titleMedium:
            return {16, 600, 0, 24.0 / 16, false};
        case TextRole::titleSmall:
            return {14, 600, 0, 20.0 / 14, false};
        case TextRole::bodyLarge:
            return {16, 400, 0, 24.0 / 16, false};
        case TextRole::bodyMedium:
            return {16, 400, 0, 24.0 / 16, false};
        case TextRole::bodySmall:
            return {14, 400, 0, 20.0 / 14, true};
        case TextRole::labelLarge:
            return {16, 700, 0, 24.0 / 16, false};
        case TextRole::labelMedium:
            return {14, 600, 0, 20.0 / 14, false};
        case TextRole::labelSmall:
            return {12, 700, 0.96, 16.0 / 12, true};
    }
    return {16, 400, 0, 1.5, false};
}

QFont textFont(TextRole role, int weight) {
    const TextStyle style = textStyle(role);
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(style.size);
    font.setWeight(static_cast<QFont::Weight>(weight > 0 ? weight : style.weight));
    if (style.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return font;
}

void styleLabel(QLabel* label, TextRole role, const QColor& color, int weight) {
    label->setTextFormat(Qt::PlainText);
    label->setFont(textFont(role, weight));
    if (color.isValid()) {
        // A fixed colour (status strips, chrome) is the view's own and does not follow the theme.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
        label->setProperty("hmTone", QVariant());
    } else {
        // Token colours come from the application's style sheet so a theme change recolours the label.
        label->setProperty("hmTone", textStyle(role).muted ? QStringLiteral("muted") : QStringLiteral("ink"));
    }
}

}  // namespace hm
