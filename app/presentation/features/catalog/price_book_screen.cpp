#include "presentation/features/catalog/price_book_screen.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/catalog/catalog_l10n.h"
#include "presentation/features/catalog/price_book_l10n.h"

namespace hm {

PriceBookScreen::PriceBookScreen(QVariantMap arguments, QWidget* parent)
    : CatalogPlaceholderPage(QStringLiteral("PriceBookScreen"), uiTexts().pbTitle(),
                             PriceBookL10n(uiTexts()).prOptions(), Glyph::requestQuote, std::move(arguments),
                             parent) {}

}  // namespace hm
