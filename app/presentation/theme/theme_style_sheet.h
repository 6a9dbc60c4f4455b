#pragma once

#include <QString>

namespace hm {

struct ThemeData;

// The application's style sheet, generated from the theme's tokens and scales. Widgets pick component
// variants with dynamic properties: "hmVariant" on buttons (filled, filledDanger, outlined,
// outlinedDanger, text, textDanger, icon, chip), "hmTone" on labels (ink, muted, danger).
QString buildStyleSheet(const ThemeData& theme);

}  // namespace hm
