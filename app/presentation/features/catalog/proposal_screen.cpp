#include "presentation/features/catalog/proposal_screen.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/catalog/price_book_l10n.h"

namespace hm {

ProposalScreen::ProposalScreen(QVariantMap arguments, QWidget* parent)
    : CatalogPlaceholderPage(QStringLiteral("ProposalScreen"), PriceBookL10n(uiTexts()).prOptions(),
                             QString(), Glyph::viewColumn, std::move(arguments), parent) {}

}  // namespace hm
