#include "presentation/features/auth/login_screen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/utils/app_info.h"
#include "core/utils/core_texts.h"
#include "core/utils/validators.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/controls/social_sign_in_button.h"
#include "presentation/common/dialogs/dialog_actions.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/password_form_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/app_logo.h"
#include "presentation/features/auth/recover_password_dialog.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using SignInState = signin::AuthState;
using signin::SocialAuthStep;

constexpr int kMaxFormWidth = 480;

std::optional<QString> serverFieldError(const SignInState& state, const QString& field) {
    if (!state.fieldErrors) return std::nullopt;
    const auto it = state.fieldErrors->constFind(field);
    if (it == state.fieldErrors->constEnd()) return std::nullopt;
    return it.value();
}

QLabel* textLabel(const QString& text, TextRole role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    styleLabel(label, role);
    return label;
}

QPushButton* textButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setProperty("hmVariant", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The notice of a session that the backend ended because the account was used elsewhere.
QWidget* buildSessionEndedNotice(QWidget* parent) {
    const AppLocalizations& l10n = AppLocalizations::of();
    const QColor error = AppTheme::current().scheme.error;
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("SessionEndedNotice"));
    box->setStyleSheet(
        QStringLiteral("#SessionEndedNotice { border: 1px solid %1; border-radius: 12px;"
                       " background: %2; }")
            .arg(error.name(), QColor(error.red(), error.green(), error.blue(), 20).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(12);
    auto* icon = new QLabel(box);
    icon->setPixmap(glyphPixmap(Glyph::devices, 24, error));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(textLabel(l10n.sessionReplacedTitle(), TextRole::titleSmall, box));
    QLabel* title = static_cast<QLabel*>(texts->itemAt(0)->widget());
    title->setStyleSheet(QStringLiteral("color: %1;").arg(error.name()));
    texts->addWidget(textLabel(l10n.sessionReplacedMessage(), TextRole::bodySmall, box));
    row->addLayout(texts, 1);
    return box;
}

}  // namespace

LoginScreen::LoginScreen(LoginScreenDeps deps, QWidget* parent) : QWidget(parent), deps_(std::move(deps)) {
    setObjectName(QStringLiteral("LoginScreen"));
    notifier_ = deps_.container->notifier(*deps_.auth);
    const AppLocalizations& l10n = AppLocalizations::of();
    const SignInState state = deps_.container->read(*deps_.auth);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* centre = new QHBoxLayout(page);
    centre->setContentsMargins(24, 48, 24, 32);
    auto* column = new QWidget(page);
    column->setMaximumWidth(kMaxFormWidth);
    centre->addWidget(column);
    auto* form = new QVBoxLayout(column);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(16);

    form->addWidget(new AppLogo(44, AppLogoVariant::horizontal, column), 0, Qt::AlignHCenter);
    form->addSpacing(16);
    notice_ = buildSessionEndedNotice(column);
    notice_->setVisible(state.logoutReason == signin::LogoutReason::sessionReplaced);
    form->addWidget(notice_);

    const CoreTextsOf texts(l10n);
    const Validators::Validator emailRule = Validators::email(texts);
    email_ = AppFormField::email(
        [this, emailRule](const QString& text) -> std::optional<QString> {
            const SignInState now = deps_.container->read(*deps_.auth);
            if (auto server = serverFieldError(now, QStringLiteral("email"))) return server;
            if (text.trimmed().isEmpty()) return AppLocalizations::of().pleaseEnterEmail();
            if (!text.contains(QLatin1Char('@'))) return AppLocalizations::of().pleaseEnterValidEmail();
            return std::nullopt;
        },
        column, {}, {}, TextInputAction::next);
    form->addWidget(email_);
    password_ = new PasswordFormField(
        l10n.password(),
        [this](const QString& text) -> std::optional<QString> {
            const SignInState now = deps_.container->read(*deps_.auth);
            if (auto server = serverFieldError(now, QStringLiteral("password"))) return server;
            if (text.isEmpty()) return AppLocalizations::of().pleaseEnterPassword();
            return std::nullopt;
        },
        [this](const QString&) { handleLogin(); }, column);
    form->addWidget(password_);
    connect(email_->lineEdit(), &QLineEdit::returnPressed, password_->lineEdit(),
            qOverload<>(&QWidget::setFocus));

    companySignIn_ = new CompanySignInSection(
        *deps_.container, deps_.api, notifier_,
        [this] {
            const QString target = routeAfterAuth(SocialAuthStep::authenticated, notifier_->state());
            if (deps_.go && !target.isEmpty()) deps_.go(target);
        },
        column);
    form->addWidget(companySignIn_);
    connect(email_->lineEdit(), &QLineEdit::textChanged, companySignIn_,
            &CompanySignInSection::onEmailChanged);
    connect(companySignIn_, &CompanySignInSection::discoveryChanged, this,
            &LoginScreen::applyPasswordVisibility);

    forgot_ = textButton(l10n.forgotPassword(), column);
    forgot_->setObjectName(QStringLiteral("ForgotPasswordButton"));
    connect(forgot_, &QPushButton::clicked, this, &LoginScreen::showForgotPasswordDialog);
    form->addWidget(forgot_, 0, Qt::AlignRight);

    signIn_ = new QPushButton(l10n.signIn(), column);
    signIn_->setObjectName(QStringLiteral("SignInButton"));
    signIn_->setCursor(Qt::PointingHandCursor);
    auto* busyLayout = new QHBoxLayout(signIn_);
    signInBusy_ = new AppLoader(22, AppTheme::current().scheme.onPrimary);
    busyLayout->addWidget(signInBusy_, 0, Qt::AlignCenter);
    signInBusy_->hide();
    connect(signIn_, &QPushButton::clicked, this, &LoginScreen::handleLogin);
    form->addWidget(signIn_);

    social_ = buildSocialSection();
    form->addWidget(social_);

    auto* signUpRow = new QHBoxLayout;
    signUpRow->addStretch();
    QLabel* noAccount = textLabel(l10n.noAccount(), TextRole::bodyMedium, column);
    noAccount->setWordWrap(false);
    signUpRow->addWidget(noAccount);
    auto* signUp = textButton(l10n.signUp(), column);
    connect(signUp, &QPushButton::clicked, this, [this] {
        if (deps_.go) deps_.go(QStringLiteral("/register"));
    });
    signUpRow->addWidget(signUp);
    signUpRow->addStretch();
    form->addLayout(signUpRow);

    const QString version = AppInfo::version().isEmpty()
                                ? QString()
                                : QStringLiteral("v%1 (%2)").arg(AppInfo::version(), AppInfo::buildNumber());
    version_ = textLabel(version, TextRole::labelSmall, column);
    version_->setAlignment(Qt::AlignCenter);
    version_->setProperty("hmTone", QStringLiteral("muted"));
    form->addWidget(version_);
    form->addStretch();

    subscription_ = std::make_unique<state::ProviderSubscription>(
        deps_.container->listen(*deps_.auth, [this](const SignInState& next) { onStateChanged(next); }));
    onStateChanged(state);
    applyPasswordVisibility();
    // After the first frame, so a failure message has a shown screen to stand on.
    QTimer::singleShot(0, companySignIn_, [section = companySignIn_, returned = deps_.companySignInReturn] {
        section->finish(returned);
    });
}

void LoginScreen::applyPasswordVisibility() {
    const bool show = companySignIn_->showsPassword();
    password_->setVisible(show);
    forgot_->setVisible(show);
    signIn_->setVisible(show);
    social_->setVisible(show);
}

LoginScreen::~LoginScreen() {
    *alive_ = false;
    if (subscription_) subscription_->close();
}

QWidget* LoginScreen::buildSocialSection() {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* section = new QWidget(this);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(14);
    auto* divider = new QHBoxLayout;
    auto line = [section] {
        auto* frame = new QFrame(section);
        frame->setFrameShape(QFrame::HLine);
        frame->setProperty("hmTone", QStringLiteral("muted"));
        return frame;
    };
    divider->addWidget(line(), 1);
    QLabel* orLabel = textLabel(l10n.orContinueWith(), TextRole::bodySmall, section);
    orLabel->setWordWrap(false);
    divider->addWidget(orLabel);
    divider->addWidget(line(), 1);
    layout->addLayout(divider);
    google_ =
        new GoogleSignInButton([this] { handleBrowserSignIn(); }, false, l10n.continueWithGoogle(), section);
    layout->addWidget(google_);
    QLabel* note = textLabel(l10n.socialAuthAutoCreate(), TextRole::bodySmall, section);
    note->setAlignment(Qt::AlignCenter);
    note->setProperty("hmTone", QStringLiteral("muted"));
    layout->addWidget(note);
    return section;
}

void LoginScreen::onStateChanged(const signin::AuthState& state) {
    const bool loading = state.status == AuthStatus::loading;
    signIn_->setEnabled(!loading);
    signIn_->setText(loading ? QString() : AppLocalizations::of().signIn());
    signInBusy_->setVisible(loading);
    google_->button()->setEnabled(!loading);
    companySignIn_->setLoading(loading);
    notice_->setVisible(state.logoutReason == signin::LogoutReason::sessionReplaced);
    if (state.status == AuthStatus::authenticated) return;
    if (state.fieldErrors && !state.fieldErrors->isEmpty()) {
        static const QStringList socialKeys = {QStringLiteral("provider"), QStringLiteral("id_token"),
                                               QStringLiteral("access_token"), QStringLiteral("nonce")};
        for (const QString& key : state.fieldErrors->keys()) {
            if (!socialKeys.contains(key)) continue;
            SnackBarHelper::showError(this, state.fieldErrors->first());
            notifier_->clearError();
            return;
        }
        email_->validate();
        password_->validate();
        return;
    }
    if (state.errorMessage) {
        SnackBarHelper::showError(this, *state.errorMessage);
        notifier_->clearError();
    }
}

QString LoginScreen::routeAfterAuth(SocialAuthStep step, const signin::AuthState& state) {
    switch (step) {
        case SocialAuthStep::authenticated:
            if (!state.user) return QStringLiteral("/auth/login");
            if (!state.user->company) return QStringLiteral("/company/setup");
            return QStringLiteral("/today");
        case SocialAuthStep::needsUserType:
            return QStringLiteral("/user-type");
        case SocialAuthStep::needsName:
            return QStringLiteral("/complete-name");
        case SocialAuthStep::needsSettingsConfirmation:
            return QStringLiteral("/initial-preferences");
        case SocialAuthStep::error:
            break;
    }
    return {};
}

void LoginScreen::handleLogin() {
    // The server's word on the last attempt must not block the next one: the new attempt replaces it.
    if (notifier_->state().fieldErrors) notifier_->clearError();
    const bool emailOk = email_->validate();
    const bool passwordOk = password_->validate();
    if (!emailOk || !passwordOk) return;
    runLogin(email_->text().trimmed(), password_->text());
}

QCoro::Task<void> LoginScreen::runLogin(QString email, QString password) {
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<AuthNotifier> notifier = notifier_;
    const bool ok = co_await notifier->login(email, password);
    if (!ok || !alive.lock()) co_return;
    const QString target = routeAfterAuth(SocialAuthStep::authenticated, notifier->state());
    if (deps_.go && !target.isEmpty()) deps_.go(target);
}

QCoro::Task<void> LoginScreen::handleBrowserSignIn() {
    if (!deps_.startBrowserSignIn) co_return;
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<AuthNotifier> notifier = notifier_;
    QString failure;
    try {
        const OAuthCallbackResult result = co_await deps_.startBrowserSignIn();
        if (!alive.lock()) co_return;
        if (!result.isSuccess()) {
            failure = result.error.value_or(AppLocalizations::of().authenticationFailed());
        } else {
            co_await notifier->completeOAuthLogin(*result.token);
            if (!alive.lock()) co_return;
            const QString target = routeAfterAuth(SocialAuthStep::authenticated, notifier->state());
            if (deps_.go && !target.isEmpty()) deps_.go(target);
            co_return;
        }
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (alive.lock() && !failure.isEmpty()) SnackBarHelper::showError(this, failure);
}

void LoginScreen::showForgotPasswordDialog() {
    std::shared_ptr<AuthNotifier> notifier = notifier_;
    auto* dialog = new RecoverPasswordDialog(
        [notifier](QString email) { return notifier->forgotPassword(std::move(email)); }, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &RecoverPasswordDialog::sent, this,
            [this] { SnackBarHelper::showSuccess(this, AppLocalizations::of().recoveryEmailSent()); });
    dialog->open();
}

}  // namespace hm
