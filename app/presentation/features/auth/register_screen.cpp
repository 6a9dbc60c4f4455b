#include "presentation/features/auth/register_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/config/env_config.h"
#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/utils/contact_links.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/controls/social_sign_in_button.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/app_logo.h"
#include "presentation/features/auth/auth_page_column.h"
#include "presentation/features/auth/auth_title_bar.h"
#include "presentation/features/auth/login_screen.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QFrame* dividerLine(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::HLine);
    frame->setProperty("hmTone", QStringLiteral("muted"));
    return frame;
}

}  // namespace

RegisterScreen::RegisterScreen(RegisterScreenDeps deps, QWidget* parent)
    : QWidget(parent), deps_(std::move(deps)) {
    setObjectName(QStringLiteral("RegisterScreen"));
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AuthTitleBar(
        QString(),
        [this] {
            if (deps_.go) deps_.go(QStringLiteral("/auth/login"));
        },
        this));
    QVBoxLayout* form = addCentredColumn(outer, this, 480);
    form->addWidget(new AppLogo(44, AppLogoVariant::horizontal, this), 0, Qt::AlignHCenter);
    form->addWidget(centredText(l10n.createAccount(), TextRole::headlineSmall, this));
    form->addSpacing(8);

    google_ =
        new GoogleSignInButton([this] { handleBrowserSignIn(); }, false, l10n.continueWithGoogle(), this);
    form->addWidget(google_);
    QLabel* autoCreate = centredText(l10n.socialAuthAutoCreate(), TextRole::bodySmall, this);
    autoCreate->setProperty("hmTone", QStringLiteral("muted"));
    form->addWidget(autoCreate);

    auto* divider = new QHBoxLayout;
    divider->addWidget(dividerLine(this), 1);
    QLabel* orEmail = centredText(l10n.orRegisterWithEmail(), TextRole::bodySmall, this);
    orEmail->setWordWrap(false);
    divider->addWidget(orEmail);
    divider->addWidget(dividerLine(this), 1);
    form->addLayout(divider);

    QLabel* hint = centredText(l10n.signUpWithEmailInBrowserHint(), TextRole::bodyMedium, this);
    hint->setProperty("hmTone", QStringLiteral("muted"));
    form->addWidget(hint);
    emailSignUp_ = new QPushButton(glyphIcon(Glyph::openInNew, 18, AppTheme::current().scheme.primary),
                                   l10n.signUpWithEmailInBrowser(), this);
    emailSignUp_->setObjectName(QStringLiteral("EmailSignUpButton"));
    emailSignUp_->setProperty("hmVariant", QStringLiteral("outlined"));
    emailSignUp_->setMinimumHeight(48);
    emailSignUp_->setCursor(Qt::PointingHandCursor);
    // Only ever an http or https page: the launcher refuses any other scheme.
    connect(emailSignUp_, &QPushButton::clicked, this, [] { contact_links::launchWebUri(signUpPageUrl()); });
    form->addWidget(emailSignUp_);

    auto* signInRow = new QHBoxLayout;
    signInRow->addStretch();
    QLabel* hasAccount = centredText(l10n.hasAccount(), TextRole::bodyMedium, this);
    hasAccount->setWordWrap(false);
    signInRow->addWidget(hasAccount);
    signIn_ = new QPushButton(l10n.signIn(), this);
    signIn_->setObjectName(QStringLiteral("SignInLink"));
    signIn_->setProperty("hmVariant", QStringLiteral("text"));
    signIn_->setCursor(Qt::PointingHandCursor);
    connect(signIn_, &QPushButton::clicked, this, [this] {
        if (deps_.go) deps_.go(QStringLiteral("/auth/login"));
    });
    signInRow->addWidget(signIn_);
    signInRow->addStretch();
    form->addLayout(signInRow);

    std::shared_ptr<AuthNotifier> notifier = deps_.container->notifier(*deps_.auth);
    subscription_ = std::make_unique<state::ProviderSubscription>(
        deps_.container->listen(*deps_.auth, [this, notifier](const signin::AuthState& next) {
            google_->button()->setEnabled(next.status != AuthStatus::loading);
            if (!next.errorMessage || (next.fieldErrors && !next.fieldErrors->isEmpty())) return;
            SnackBarHelper::showError(this, *next.errorMessage);
            notifier->clearError();
        }));
    google_->button()->setEnabled(deps_.container->read(*deps_.auth).status != AuthStatus::loading);
}

RegisterScreen::~RegisterScreen() {
    *alive_ = false;
    if (subscription_) subscription_->close();
}

QPushButton* RegisterScreen::googleButton() const {
    return google_->button();
}

QUrl RegisterScreen::signUpPageUrl() {
    return QUrl(EnvConfig::webAppUrl() + QStringLiteral("/register"));
}

QCoro::Task<void> RegisterScreen::handleBrowserSignIn() {
    if (!deps_.startBrowserSignIn || !google_->button()->isEnabled()) co_return;
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<AuthNotifier> notifier = deps_.container->notifier(*deps_.auth);
    QString failure;
    try {
        const OAuthCallbackResult result = co_await deps_.startBrowserSignIn();
        if (!alive.lock()) co_return;
        if (!result.isSuccess()) {
            failure = result.error.value_or(AppLocalizations::of().authenticationFailed());
        } else {
            co_await notifier->completeOAuthLogin(*result.token);
            if (!alive.lock()) co_return;
            // A new account's onboarding steps are the router's redirect, so this is always "authenticated".
            const QString target =
                LoginScreen::routeAfterAuth(signin::SocialAuthStep::authenticated, notifier->state());
            if (deps_.go && !target.isEmpty()) deps_.go(target);
            co_return;
        }
    } catch (...) {
        // The state listener has already shown a failure the backend reported for the token.
        if (!alive.lock()) co_return;
        if (notifier->state().status == AuthStatus::error) co_return;
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (alive.lock() && !failure.isEmpty()) SnackBarHelper::showError(this, failure);
}

}  // namespace hm
