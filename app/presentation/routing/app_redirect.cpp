#include "presentation/routing/app_redirect.h"

#include <QUrl>

#include "core/auth/auth_session.h"
#include "core/utils/screen_tracker.h"
#include "presentation/routing/location_rules.h"

namespace hm {
namespace {

bool isAuthOrOnboardingPage(const QString& path) {
    static const QStringList pages = {
        QStringLiteral("/auth/login"),
        QStringLiteral("/register"),
        QStringLiteral("/user-type"),
        QStringLiteral("/complete-name"),
        QStringLiteral("/initial-preferences"),
        QStringLiteral("/location-permission"),
        QStringLiteral("/notification-permission"),
    };
    return pages.contains(path);
}

}  // namespace

QString AppRedirect::homeLocation() const {
    const AuthState& auth = session_.auth();
    if (!auth.user) return QStringLiteral("/auth/login");
    if (!auth.user->hasCompany) return QStringLiteral("/company/setup");
    return QStringLiteral("/today");
}

std::optional<QString> AppRedirect::operator()(const router::RouterState& state) {
    const QString& path = state.matchedLocation;
    ScreenTracker::instance().updateFromRoute(path);
    const AuthState& auth = session_.auth();
    const PermissionState& permissions = session_.permissions();
    const QUrl& uri = state.uri;

    if (uri.scheme() == QLatin1String(kScheme)) {
        // A link from outside, whatever its path: only locations on the allow-list open, anything else goes
        // home. Links that name a path beside the host are read the same way, so none gets past the list.
        const std::optional<QString> target =
            LocationRules::customSchemeTarget(uri.host(), uri.path(), uri.query(QUrl::FullyEncoded));
        return target ? *target : homeLocation();
    }

    QString pathAndQuery = uri.path(QUrl::FullyEncoded);
    if (!uri.query().isEmpty()) pathAndQuery += QLatin1Char('?') + uri.query(QUrl::FullyEncoded);
    const QString legacy = LocationRules::resolveLegacyDetailUrl(pathAndQuery);
    if (legacy != pathAndQuery) return legacy;

    if (auth.status == AuthStatus::initial || auth.status == AuthStatus::loading) return std::nullopt;

    if (path == QLatin1String("/splash") || (!firstEntry_ && path == QLatin1String("/"))) {
        firstEntry_ = true;
        return homeLocation();
    }

    const bool signedIn = auth.signedIn();
    const bool onAuthPage = isAuthOrOnboardingPage(path);
    if (signedIn && auth.needsName && path != QLatin1String("/complete-name"))
        return QStringLiteral("/complete-name");
    if (signedIn && auth.needsUserType && path != QLatin1String("/user-type") &&
        path != QLatin1String("/complete-name")) {
        return QStringLiteral("/user-type");
    }
    if (signedIn && auth.needsSettingsConfirmation && !auth.needsUserType && !auth.needsName &&
        path != QLatin1String("/initial-preferences")) {
        return QStringLiteral("/initial-preferences");
    }

    if (!signedIn && LocationRules::isProtected(path)) {
        return QStringLiteral("/auth/login?redirect=") +
               QString::fromLatin1(QUrl::toPercentEncoding(state.location()));
    }

    const bool owesNothing = !auth.needsName && !auth.needsUserType && !auth.needsSettingsConfirmation;
    if (signedIn && owesNothing && !permissions.isLoading && !permissions.locationPermissionAsked &&
        !permissions.hasLocationPermission && !onAuthPage) {
        return QStringLiteral("/location-permission");
    }

    if (!signedIn || auth.needsName || auth.needsUserType || !onAuthPage ||
        (path == QLatin1String("/initial-preferences") && auth.needsSettingsConfirmation)) {
        return std::nullopt;
    }

    if (path == QLatin1String("/location-permission") && !permissions.locationPermissionAsked &&
        !permissions.hasLocationPermission) {
        return std::nullopt;
    }

    // The query reader has decoded the target once; it is followed only when it stays inside the app and
    // belongs to the person who was sent away.
    const std::optional<QString> target = state.queryParameter(QStringLiteral("redirect"));
    if (target && !target->isEmpty()) {
        const std::optional<QString> leftBy = session_.takeSignedOutEmail();
        const bool samePerson = !leftBy || (auth.user && *leftBy == auth.user->email);
        if (samePerson && LocationRules::isInAppPath(*target)) return *target;
    }
    return homeLocation();
}

}  // namespace hm
