#include "presentation/app/root_tree.h"

#include <QVBoxLayout>
#include <QWidget>

#include "core/auth/auth_session.h"
#include "l10n/app_localizations.h"
#include "presentation/app/root_view.h"
#include "presentation/common/overlays/intro_splash.h"
#include "presentation/theme/app_theme.h"

namespace hm {
namespace {

// The root view needs its texts and its theme before the first screen is built.
void prepareRootView() {
    if (!AppLocalizations::current())
        AppLocalizations::setCurrentLocale(LocaleId::fromLocale(QLocale::system()));
    AppTheme::apply(AppTheme::lightTheme());
}

}  // namespace

QWidget* RootTree::build() {
    prepareRootView();
    // The intro layer covers the root view while the intro video plays; with reduced motion it never
    // covers, and the root view shows at once on the same dark colour.
    auto* intro = new IntroSplash(new RootView(AuthSession::instance()));
    intro->setAutoFillBackground(true);
    QPalette palette = intro->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(kIntroBackground));
    intro->setPalette(palette);
    return intro;
}

}  // namespace hm
