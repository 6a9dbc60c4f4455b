#include <QUrl>

#include "core/auth/auth_callback_gate.h"
#include "presentation/routing/route_tables.h"

namespace hm::routes {
namespace {

// Sign-in callbacks arrive as links; the route reads no token, user id or "view as" from them. It only shows
// the callback screen for a state value this app is waiting for, otherwise it sends the visitor to sign-in.
RouteRow callback(const QString& path) {
    return RouteRow::screen(path, QStringLiteral("OAuthCallbackScreen"),
                            {arg::query("state"), arg::query("error"), arg::query("redirect")})
        .redirect([](const router::RouterState& state) -> std::optional<QString> {
            const QString value = state.queryParameter(QStringLiteral("state")).value_or(QString());
            if (AuthCallbackGate::instance().isPending(value)) return std::nullopt;
            return QStringLiteral("/auth/login");
        });
}

}  // namespace

std::vector<RouteRow> outsideShell() {
    using R = RouteRow;
    std::vector<RouteRow> rows;
    rows.push_back(R::redirectTo("/", "/today").noName());
    rows.push_back(R::screen("/splash", "SplashLoader"));
    rows.push_back(R::screen("/location-permission", "LocationPermissionScreen"));
    rows.push_back(R::screen("/notification-permission", "NotificationPermissionScreen"));
    rows.push_back(R::redirectTo("/login", "/auth/login").noName());
    rows.push_back(R::redirectTo("/signup", "/register").noName());
    rows.push_back(R::redirectTo("/sign-up", "/register").noName());
    rows.push_back(R::redirectTo("/company", "/company/edit").noName());
    rows.push_back(R::redirectTo("/jobs", "/projects").noName());
    rows.push_back(R::redirectTo("/requisitions", "/procurement/requisitions").noName());
    // A company sign-in comes back here; the screen honours it only for a state value it is waiting for.
    rows.push_back(R::screen("/auth/login", "LoginScreen",
                             {arg::query("state"), arg::query("sso_code"), arg::query("sso_error")}));
    rows.push_back(R::screen("/register", "RegisterScreen"));
    rows.push_back(
        R::screen("/reset-password/:token", "ResetPasswordScreen", {arg::path("token"), arg::query("email")})
            .named("/reset-password")
            .page());
    rows.push_back(R::screen("/complete-name", "CompleteNameScreen"));
    rows.push_back(R::screen("/user-type", "SelectUserTypeScreen"));
    rows.push_back(R::screen("/initial-preferences", "InitialPreferencesScreen"));
    rows.push_back(R::screen("/fabricator-onboarding", "FabricatorOnboardingScreen"));
    rows.push_back(R::screen("/email-verification", "EmailVerificationScreen"));
    rows.push_back(callback("/auth/callback"));
    rows.push_back(callback("/auth/social-callback"));
    rows.push_back(R::redirectTo("/gcal-callback", {}).redirect([](const router::RouterState& state) {
        const bool connected = state.queryParameter(QStringLiteral("gcal_connected")) == QStringLiteral("1");
        return std::optional<QString>(connected ? QStringLiteral("/settings/google-calendar")
                                                : QStringLiteral("/settings"));
    }));
    return rows;
}

RouteRow mscalCallback() {
    return RouteRow::redirectTo("/mscal-callback", {}).redirect([](const router::RouterState& state) {
        const QString error = state.queryParameter(QStringLiteral("mscal_error")).value_or(QString());
        QString target = QStringLiteral("/settings/microsoft-calendar");
        if (!error.isEmpty()) {
            QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(error, " "));
            target += QStringLiteral("?mscal_error=") + encoded.replace(QLatin1Char(' '), QLatin1Char('+'));
        }
        return std::optional<QString>(target);
    });
}

RouteRow invite() {
    return RouteRow::screen("/invite/:token", "AcceptInvitationScreen", {arg::path("token")})
        .named("/invite")
        .deferred("d_accept_invitation_screen")
        .page();
}

}  // namespace hm::routes
