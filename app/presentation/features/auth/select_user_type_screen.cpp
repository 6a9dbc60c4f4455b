#include "presentation/features/auth/select_user_type_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/features/auth/auth_title_bar.h"
#include "presentation/features/auth/busy_button.h"
#include "presentation/features/auth/login_screen.h"
#include "presentation/features/auth/user_type_selector.h"
#include "presentation/theme/text_styles.h"

namespace hm {

SelectUserTypeScreen::SelectUserTypeScreen(state::ProviderContainer& container,
                                           std::function<void(const QString&)> go,
                                           const state::NotifierProvider<AuthNotifier>& auth, QWidget* parent)
    : QWidget(parent), container_(container), auth_(&auth), go_(std::move(go)) {
    setObjectName(QStringLiteral("SelectUserTypeScreen"));
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bar = new AuthTitleBar(l10n.completeProfile(), {}, this);
    skip_ = new QPushButton(l10n.skip(), bar);
    skip_->setObjectName(QStringLiteral("SkipButton"));
    skip_->setProperty("hmVariant", QStringLiteral("text"));
    skip_->setCursor(Qt::PointingHandCursor);
    connect(skip_, &QPushButton::clicked, this, [this] { handleSkip(); });
    bar->addAction(skip_);
    outer->addWidget(bar);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 8, 24, 24);
    body->setSpacing(12);
    outer->addLayout(body, 1);
    auto* heading = new QLabel(l10n.selectAccountType(), this);
    styleLabel(heading, TextRole::headlineSmall);
    heading->setWordWrap(true);
    body->addWidget(heading);
    auto* intro = new QLabel(l10n.signupTypeIntro(), this);
    styleLabel(intro, TextRole::bodyMedium);
    intro->setProperty("hmTone", QStringLiteral("muted"));
    intro->setWordWrap(true);
    body->addWidget(intro);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    selector_ = new UserTypeSelector(selected_, [this](UserType type) { selected_ = type; });
    scroll->setWidget(selector_);
    body->addWidget(scroll, 1);

    continue_ = new BusyButton(l10n.continueLabel(), this);
    continue_->setObjectName(QStringLiteral("ContinueButton"));
    connect(continue_, &QPushButton::clicked, this, [this] { handleContinue(); });
    body->addWidget(continue_);
    auto* later = new QLabel(l10n.canChangeSettingsLater(), this);
    styleLabel(later, TextRole::bodySmall);
    later->setProperty("hmTone", QStringLiteral("muted"));
    later->setAlignment(Qt::AlignCenter);
    later->setWordWrap(true);
    body->addWidget(later);

    std::shared_ptr<AuthNotifier> notifier = container_.notifier(*auth_);
    subscription_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(*auth_, [this, notifier](const signin::AuthState& next) {
            onStateChanged(next.status == AuthStatus::loading);
            // Field errors belong to a form; this screen has none to show them under, so it stays quiet.
            if (!next.errorMessage || (next.fieldErrors && !next.fieldErrors->isEmpty())) return;
            SnackBarHelper::showError(this, *next.errorMessage);
            notifier->clearError();
        }));
    onStateChanged(container_.read(*auth_).status == AuthStatus::loading);
}

SelectUserTypeScreen::~SelectUserTypeScreen() {
    *alive_ = false;
    if (subscription_) subscription_->close();
}

void SelectUserTypeScreen::onStateChanged(bool busy) {
    continue_->setBusy(busy);
    skip_->setEnabled(!busy);
}

void SelectUserTypeScreen::goHome() {
    const signin::AuthState state = container_.read(*auth_);
    if (go_) go_(LoginScreen::routeAfterAuth(signin::SocialAuthStep::authenticated, state));
}

QCoro::Task<void> SelectUserTypeScreen::handleContinue() {
    if (continue_->isBusy()) co_return;
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<AuthNotifier> notifier = container_.notifier(*auth_);
    const UserType chosen = selected_;
    const bool saved = co_await notifier->updateUserType(chosen);
    if (!saved || !alive.lock()) co_return;
    if (chosen == UserType::fabricator) {
        if (go_) go_(QStringLiteral("/company/setup"));
        co_return;
    }
    goHome();
}

QCoro::Task<void> SelectUserTypeScreen::handleSkip() {
    if (!skip_->isEnabled()) co_return;
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<AuthNotifier> notifier = container_.notifier(*auth_);
    const bool skipped = co_await notifier->skipUserType();
    if (!skipped || !alive.lock()) co_return;
    goHome();
}

}  // namespace hm
