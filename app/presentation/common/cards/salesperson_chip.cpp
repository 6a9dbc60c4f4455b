#include "presentation/common/cards/salesperson_chip.h"

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"

namespace hm {

SalespersonChip::SalespersonChip(const QString& name, QWidget* parent)
    : InfoChip({name, Glyph::badge, AppTheme::current().scheme.primary, false}, parent) {
    setToolTip(uiText(&AppLocalizations::salesperson, "Salesperson"));
}

}  // namespace hm
