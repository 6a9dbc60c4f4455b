#include "data/state/auth/sso_sign_in.h"

#include <QUrlQuery>

#include "core/auth/auth_callback_gate.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/sso_l10n.h"

namespace hm {

std::optional<QUrl> SsoSignIn::begin(const QString& startUrl) {
    QUrl url(startUrl.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        return std::nullopt;
    }
    const QString state = AuthCallbackGate::instance().begin(AuthCallbackGate::Kind::companySignIn);
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("state"));
    query.addQueryItem(QStringLiteral("state"), state);
    url.setQuery(query);
    return url;
}

bool SsoSignIn::acceptReturn(const QString& state) {
    // A state value is spent by its first return, whatever kind of sign-in it was meant for.
    const std::optional<AuthCallbackGate::Kind> kind = AuthCallbackGate::instance().take(state);
    return kind == AuthCallbackGate::Kind::companySignIn;
}

QCoro::Task<void> SsoSignIn::finish(SsoApi api, AuthNotifier& notifier, QString code) {
    const QString token = co_await api.exchange(code);
    co_await notifier.completeOAuthLogin(token);
}

QString SsoSignIn::errorText(const QString& key) {
    return SsoL10n::sso(QStringLiteral("error-") + key);
}

}  // namespace hm
