#include "presentation/routing/route_not_found_screen.h"

#include <QVBoxLayout>

#include "core/crash/crash_reporter.h"
#include "core/log/app_logger.h"
#include "core/network/secret_masking.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {
namespace {

// The router's message names the locations it tried ("no routes for location: /x?token=…").
QString maskedRouterError(const QString& error) {
    QStringList words = error.split(u' ');
    for (QString& word : words)
        if (word.startsWith(u'/')) word = maskSecretLocation(word);
    return words.join(u' ');
}

}  // namespace

RouteNotFoundScreen::RouteNotFoundScreen(const router::RouterState& state, bool signedIn, QWidget* parent)
    : QWidget(parent), fullLocation_(state.uri.toString()), error_(state.error) {
    Q_UNUSED(signedIn)
    setObjectName(QStringLiteral("route-not-found"));
    const QString kind =
        isRedirectFailure() ? QStringLiteral("Route redirect loop") : QStringLiteral("Route not found");
    // A mistyped link can hold a token, a password or card fields; only the page shows it as typed.
    const QString reported = maskSecretLocation(fullLocation_);
    AppLogger::e(kind + QStringLiteral(": ") + reported + QStringLiteral(" (") +
                     (error_ ? maskedRouterError(*error_) : QStringLiteral("no reason")) + QLatin1Char(')'),
                 QStringLiteral("🧭"));
    CrashReporter::instance().captureMessage(kind + QStringLiteral(": ") + reported);

    const AppLocalizations& l10n = AppLocalizations::of();
    EmptyStateOptions options;
    options.icon = Glyph::errorOutline;
    options.iconSize = 64;
    options.iconColor = QColor::fromRgba(0xFFBF2E28);
    options.title = l10n.pageNotFound();
    options.message = fullLocation_;
    options.actionLabel = l10n.backToHome();
    options.actionIcon = Glyph::home;
    options.onAction = [] { navigateFromShell(QStringLiteral("/today")); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new EmptyState(options, this));
}

bool RouteNotFoundScreen::isRedirectFailure() const {
    return error_ && (error_->contains(QLatin1String("redirect loop detected")) ||
                      error_->contains(QLatin1String("too many redirects")));
}

}  // namespace hm
