#include "presentation/features/catalog/takeoff_screen.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

TakeoffScreen::TakeoffScreen(QVariantMap arguments, QWidget* parent)
    : CatalogPlaceholderPage(QStringLiteral("TakeoffScreen"), uiTexts().catMeasure(), QString(),
                             Glyph::straighten, std::move(arguments), parent) {}

}  // namespace hm
