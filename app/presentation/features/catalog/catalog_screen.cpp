#include "presentation/features/catalog/catalog_screen.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/catalog/catalog_l10n.h"
#include "presentation/features/catalog/price_book_l10n.h"

namespace hm {

CatalogScreen::CatalogScreen(QVariantMap arguments, QWidget* parent)
    : CatalogPlaceholderPage(QStringLiteral("CatalogScreen"), uiTexts().catTitle(),
                             CatalogL10n(uiTexts()).catEmpty(), Glyph::inventory, std::move(arguments),
                             parent) {}

}  // namespace hm
