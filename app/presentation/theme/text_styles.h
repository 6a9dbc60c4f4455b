#pragma once

#include <QColor>
#include <QFont>

class QLabel;

namespace hm {

// The fifteen text styles of the design (one family, sizes in logical pixels).
enum class TextRole {
    displayLarge,
    displayMedium,
    displaySmall,
    headlineLarge,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall,
};

struct TextStyle {
    int size{};
    int weight{};
    double letterSpacing{};
    double lineHeight{};  // multiple of the size
    bool muted{};         // drawn in the muted token instead of ink
};

TextStyle textStyle(TextRole role);
// The style's font; `weight` overrides the style's weight when given (> 0).
QFont textFont(TextRole role, int weight = 0);
// Sets the font and the token colour (or `color` when valid) on a label showing outside or fixed text.
void styleLabel(QLabel* label, TextRole role, const QColor& color = {}, int weight = 0);

}  // namespace hm
