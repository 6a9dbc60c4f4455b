#include "presentation/routing/not_available_screen.h"

#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/states/empty_state.h"

namespace hm {

NotAvailableScreen::NotAvailableScreen(const ScreenRequest& request, QWidget* parent)
    : QWidget(parent), request_(request) {
    setObjectName(QStringLiteral("not-available-yet"));
    const AppLocalizations& l10n = AppLocalizations::of();
    EmptyStateOptions options;
    options.icon = Glyph::construction;
    options.iconSize = 56;
    options.title = l10n.hmNotAvailableYet();
    options.message = l10n.hmNotAvailableYetHint();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new EmptyState(options, this));
}

}  // namespace hm
