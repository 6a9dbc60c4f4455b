#include "presentation/features/auth/oauth_callback_screen.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "core/auth/auth_callback_gate.h"
#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/features/auth/login_screen.h"
#include "presentation/theme/text_styles.h"

namespace hm {

OAuthCallbackScreen::OAuthCallbackScreen(OAuthCallbackArgs args, state::ProviderContainer& container,
                                         std::function<void(const QString&)> go,
                                         const state::NotifierProvider<AuthNotifier>& auth, QWidget* parent)
    : QWidget(parent), args_(std::move(args)), container_(container), auth_(auth), go_(std::move(go)) {
    setObjectName(QStringLiteral("OAuthCallbackScreen"));
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* layout = new QVBoxLayout(this);
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setSpacing(16);
    column->addStretch();
    column->addWidget(new AppLoader(56, {}, {}, content_), 0, Qt::AlignCenter);
    auto* title = new QLabel(l10n.loadingPreview(), content_);
    styleLabel(title, TextRole::titleLarge);
    column->addWidget(title, 0, Qt::AlignCenter);
    auto* text = new QLabel(l10n.completingSignIn(), content_);
    styleLabel(text, TextRole::bodyMedium);
    text->setProperty("hmTone", QStringLiteral("muted"));
    column->addWidget(text, 0, Qt::AlignCenter);
    column->addStretch();
    layout->addWidget(content_);
    std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        if (alive.lock()) processCallback();
    });
}

OAuthCallbackScreen::~OAuthCallbackScreen() {
    *alive_ = false;
}

void OAuthCallbackScreen::showError(const QString& text) {
    processing_ = false;
    error_ = text.isEmpty() ? AppLocalizations::of().unknownError() : text;
    delete content_;
    std::function<void(const QString&)> go = go_;
    content_ = new ErrorState(ErrorStateOptions{{},
                                                error_,
                                                [go] {
                                                    if (go) go(QStringLiteral("/auth/login"));
                                                }},
                              this);
    layout()->addWidget(content_);
}

QCoro::Task<void> OAuthCallbackScreen::processCallback() {
    // The state is single use: taking it here means a replayed link finds nothing to finish.
    const std::optional<AuthCallbackGate::Kind> kind = AuthCallbackGate::instance().take(args_.state);
    if (!args_.error.isEmpty()) {
        showError(args_.error);
        co_return;
    }
    // A company sign-in returns to the sign-in screen with a code, never here with a token.
    if (!kind || *kind == AuthCallbackGate::Kind::companySignIn) {
        showError(AppLocalizations::of().authenticationFailed());
        co_return;
    }
    if (args_.token.isEmpty()) {
        showError(QStringLiteral("No authentication token received"));
        co_return;
    }
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<AuthNotifier> notifier = container_.notifier(auth_);
    QString failure;
    try {
        bool done = false;
        if (*kind == AuthCallbackGate::Kind::viewAs) {
            done = co_await notifier->startImpersonation(args_.token, QString());
        }
        if (!done) co_await notifier->completeOAuthLogin(args_.token);
        if (!alive.lock()) co_return;
        const QString target =
            args_.redirect.startsWith(QLatin1Char('/'))
                ? args_.redirect
                : LoginScreen::routeAfterAuth(signin::SocialAuthStep::authenticated, notifier->state());
        if (go_) go_(target);
        co_return;
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (alive.lock()) showError(QStringLiteral("Failed to complete login: ") + failure);
}

}  // namespace hm
