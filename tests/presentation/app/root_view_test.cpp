// Renders the whole shell at 1280x720 in light and dark, English and Portuguese. With HM_SHOWCASE_DIR set the
// frames are saved as PNG files to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>

#include "core/auth/auth_session.h"
#include "l10n/app_localizations.h"
#include "presentation/app/root_view.h"
#include "presentation/routing/app_router.h"
#include "presentation/routing/not_available_screen.h"
#include "presentation/routing/route_not_found_screen.h"
#include "presentation/shared/shell/app_scaffold.h"
#include "presentation/shared/shell/hm_rail.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/app_theme.h"
#include "support/qstring_printer.h"

namespace hm {
namespace {

void signIn(AuthSession& session) {
    AuthState auth;
    auth.status = AuthStatus::authenticated;
    auth.user = SessionUser{QStringLiteral("ana@example.com"), true, false};
    session.setAuth(auth);
    PermissionState permissions;
    permissions.locationPermissionAsked = true;
    session.setPermissions(permissions);
}

bool hasLabel(QWidget* root, const QString& text) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isVisibleTo(root) && label->text() == text) return true;
    }
    return false;
}

TEST(RootView, ShowsTheShellAroundTodayAndFollowsTheRouter) {
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
    AuthSession session;
    signIn(session);
    RootView root(session);
    root.resize(1280, 720);
    root.show();
    root.appRouter().router().go(QStringLiteral("/"));
    QApplication::processEvents();
    EXPECT_EQ(root.appRouter().router().location(), "/today");
    ASSERT_NE(root.scaffold(), nullptr);
    EXPECT_EQ(root.scaffold()->rail()->state().locatedDoorKey, "today");
    EXPECT_TRUE(hasLabel(&root, QStringLiteral("Nothing is waiting on you.")));

    navigateFromShell(QStringLiteral("/clients/detail/4"));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(root.scaffold()->rail()->state().locatedDoorKey, "directory");
    EXPECT_EQ(root.findChild<RouteNotFoundScreen*>(), nullptr);  // the client page, not the missing-page view
    EXPECT_TRUE(shellTargetRouter().canPop());                   // the list page sits under the detail
    shellTargetRouter().pop();
    EXPECT_EQ(root.appRouter().router().location(), "/clients");

    navigateFromShell(QStringLiteral("/contracts/detail"));  // its required id is missing
    QApplication::processEvents();
    EXPECT_NE(root.findChild<RouteNotFoundScreen*>(), nullptr);

    // Signing out sends a protected page to sign-in on the next turn, keeping the way back.
    navigateFromShell(QStringLiteral("/today"));
    session.setAuth(AuthState{AuthStatus::unauthenticated});
    QApplication::processEvents();
    EXPECT_EQ(root.appRouter().router().location(), "/auth/login?redirect=%2Ftoday");
}

TEST(RootView, RendersInBothThemesAndLanguages) {
    const QString dir = qEnvironmentVariable("HM_SHOWCASE_DIR");
    for (const char* language : {"en", "pt-BR"}) {
        for (bool dark : {false, true}) {
            AppLocalizations::setCurrentLocale(LocaleId::fromTag(QString::fromLatin1(language)));
            AppTheme::apply(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
            AuthSession session;
            signIn(session);
            for (const char* location : {"/today", "/invoices"}) {
                RootView root(session);
                root.resize(1280, 720);
                root.show();
                root.appRouter().router().go(QString::fromLatin1(location));
                for (int i = 0; i < 4; ++i) QApplication::processEvents();
                const QImage frame = root.grab().toImage();
                EXPECT_EQ(frame.size(), QSize(1280, 720));
                ASSERT_NE(root.scaffold(), nullptr);
                EXPECT_EQ(root.scaffold()->rail()->state().doors[6].label,
                          QString::fromLatin1(language) == QLatin1String("en") ? QStringLiteral("Directory")
                                                                               : QStringLiteral("Contatos"));
                if (!dir.isEmpty()) {
                    QDir().mkpath(dir);
                    const QString name = QStringLiteral("shell_%1_%2_%3.png")
                                             .arg(QString::fromLatin1(language), dark ? "dark" : "light",
                                                  QString::fromLatin1(location + 1));
                    frame.save(QDir(dir).filePath(name));
                }
            }
        }
    }
    AppTheme::apply(AppTheme::lightTheme());
    AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
}

}  // namespace
}  // namespace hm
