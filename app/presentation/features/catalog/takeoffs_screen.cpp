#include "presentation/features/catalog/takeoffs_screen.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

TakeoffsScreen::TakeoffsScreen(QVariantMap arguments, QWidget* parent)
    : CatalogPlaceholderPage(QStringLiteral("TakeoffsScreen"), uiTexts().catMeasure(), QString(),
                             Glyph::squareFoot, std::move(arguments), parent) {}

}  // namespace hm
