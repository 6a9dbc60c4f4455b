#include "presentation/features/auth/reset_password_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/password_form_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/app_logo.h"
#include "presentation/features/auth/auth_page_column.h"
#include "presentation/features/auth/auth_title_bar.h"
#include "presentation/features/auth/busy_button.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

// The address as typed, blanks included: a stray blank is reported rather than silently dropped.
std::optional<QString> emailProblem(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("\\A[A-Za-z0-9_.-]+@([A-Za-z0-9_-]+\\.)+[A-Za-z0-9_-]{2,}\\z"));
    if (text.isEmpty()) return AppLocalizations::of().pleaseEnterEmail();
    if (!pattern.match(text).hasMatch()) return AppLocalizations::of().pleaseEnterValidEmail();
    return std::nullopt;
}

}  // namespace

ResetPasswordScreen::ResetPasswordScreen(QString token, std::optional<QString> email,
                                         state::ProviderContainer& container,
                                         std::function<void(const QString&)> go,
                                         const state::NotifierProvider<AuthNotifier>& auth, QWidget* parent)
    : QWidget(parent), token_(std::move(token)), container_(container), auth_(&auth), go_(std::move(go)) {
    setObjectName(QStringLiteral("ResetPasswordScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    views_ = new QStackedWidget(this);
    outer->addWidget(views_);
    views_->addWidget(buildForm());
    views_->addWidget(buildDone());
    if (email && !email->isEmpty()) {
        email_->setText(*email);
        email_->lineEdit()->setReadOnly(true);
        email_->setEnabled(false);
    }
}

ResetPasswordScreen::~ResetPasswordScreen() {
    *alive_ = false;
}

QWidget* ResetPasswordScreen::buildForm() {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* view = new QWidget(this);
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AuthTitleBar(
        QString(),
        [this] {
            if (go_) go_(QStringLiteral("/auth/login"));
        },
        view));
    QVBoxLayout* form = addCentredColumn(outer, view, 400);
    form->addWidget(new AppLogo(44, AppLogoVariant::horizontal, view), 0, Qt::AlignHCenter);
    form->addSpacing(8);
    form->addWidget(centredText(l10n.resetPasswordTitle(), TextRole::headlineSmall, view));
    QLabel* subtitle = centredText(l10n.resetPasswordSubtitle(), TextRole::bodyMedium, view);
    subtitle->setProperty("hmTone", QStringLiteral("muted"));
    form->addWidget(subtitle);
    form->addSpacing(8);

    AppFormFieldOptions options;
    options.label = QStringLiteral("Email");
    options.prefixIcon = Glyph::emailOutline;
    options.emailKeyboard = true;
    options.textInputAction = TextInputAction::next;
    options.validator = emailProblem;
    email_ = new AppFormField(options, view);
    form->addWidget(email_);

    password_ = new PasswordFormField(
        l10n.newPassword(),
        [](const QString& text) -> std::optional<QString> {
            if (text.isEmpty()) return AppLocalizations::of().pleaseEnterNewPassword();
            if (text.size() < 8) return AppLocalizations::of().passwordMinLength8();
            return std::nullopt;
        },
        {}, view);
    form->addWidget(password_);
    confirmation_ = new PasswordFormField(
        l10n.confirmPassword(),
        [this](const QString& text) -> std::optional<QString> {
            if (text.isEmpty()) return AppLocalizations::of().pleaseConfirmPassword();
            if (text != password_->text()) return AppLocalizations::of().passwordsDoNotMatch();
            return std::nullopt;
        },
        [this](const QString&) { resetPassword(); }, view);
    form->addWidget(confirmation_);

    submit_ = new BusyButton(l10n.resetPassword(), view);
    submit_->setObjectName(QStringLiteral("ResetPasswordButton"));
    connect(submit_, &QPushButton::clicked, this, [this] { resetPassword(); });
    form->addSpacing(8);
    form->addWidget(submit_);
    return view;
}

QWidget* ResetPasswordScreen::buildDone() {
    const AppLocalizations& l10n = AppLocalizations::of();
    auto* view = new QWidget(this);
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* column = addCentredColumn(outer, view, 480, true);
    column->addWidget(new AppLogo(44, AppLogoVariant::horizontal, view), 0, Qt::AlignHCenter);
    auto* mark = new QLabel(view);
    mark->setPixmap(glyphPixmap(Glyph::checkCircle, 72, AppTheme::current().scheme.primary));
    column->addWidget(mark, 0, Qt::AlignHCenter);
    column->addWidget(centredText(l10n.resetPasswordSuccess(), TextRole::headlineSmall, view));
    QLabel* message = centredText(l10n.resetPasswordSuccessMessage(), TextRole::bodyMedium, view);
    message->setProperty("hmTone", QStringLiteral("muted"));
    column->addWidget(message);
    auto* back = new BusyButton(l10n.backToLogin(), view);
    back->setObjectName(QStringLiteral("BackToSignInButton"));
    connect(back, &QPushButton::clicked, this, [this] {
        if (go_) go_(QStringLiteral("/auth/login"));
    });
    column->addSpacing(8);
    column->addWidget(back);
    return view;
}

QCoro::Task<void> ResetPasswordScreen::resetPassword() {
    if (submit_->isBusy()) co_return;
    // Every field shows its message, not only the first failing one.
    const bool emailOk = email_->validate();
    const bool passwordOk = password_->validate();
    const bool confirmationOk = confirmation_->validate();
    if (!emailOk || !passwordOk || !confirmationOk) co_return;
    submit_->setBusy(true);
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<AuthNotifier> notifier = container_.notifier(*auth_);
    QString failure;
    try {
        co_await notifier->resetPassword(email_->text().trimmed(), password_->text(), confirmation_->text(),
                                         token_);
        if (!alive.lock()) co_return;
        done_ = true;
        views_->setCurrentIndex(1);
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!alive.lock()) co_return;
    submit_->setBusy(false);
    if (!failure.isEmpty()) SnackBarHelper::showError(this, AppLocalizations::of().errorWithDetails(failure));
}

}  // namespace hm
