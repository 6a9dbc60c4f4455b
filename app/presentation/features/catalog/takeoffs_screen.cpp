#include "presentation/features/catalog/takeoffs_screen.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/catalog/catalog_l10n.h"
#include "presentation/features/catalog/price_book_l10n.h"

namespace hm {

TakeoffsScreen::TakeoffsScreen(QVariantMap arguments, QWidget* parent)
    : CatalogPlaceholderPage(QStringLiteral("TakeoffsScreen"), uiTexts().catMeasure(),
                             CatalogL10n(uiTexts()).catChooseForLine(), Glyph::squareFoot,
                             std::move(arguments), parent) {}

}  // namespace hm
