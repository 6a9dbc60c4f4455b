#include "presentation/app/root_tree.h"

#include <QVBoxLayout>
#include <QWidget>

#include "core/auth/auth_session.h"
#include "l10n/app_localizations.h"
#include "presentation/app/root_view.h"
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
    auto* intro = new QWidget;
    intro->setObjectName(QStringLiteral("IntroSplash"));
    intro->setAutoFillBackground(true);
    QPalette palette = intro->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(kIntroBackground));
    intro->setPalette(palette);
    auto* layout = new QVBoxLayout(intro);
    layout->setContentsMargins(0, 0, 0, 0);
    prepareRootView();
    layout->addWidget(new RootView(AuthSession::instance(), intro));
    return intro;
}

}  // namespace hm
