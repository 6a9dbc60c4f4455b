#include "presentation/features/auth/email_verification_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "data/repositories/email_verification_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/crm_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/features/auth/auth_page_column.h"
#include "presentation/features/auth/auth_title_bar.h"
#include "presentation/features/auth/login_screen.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QColor kSuccessGreen(0x2B, 0x7A, 0x48);
constexpr int kCooldownSeconds = 60;

}  // namespace

EmailVerificationScreen::EmailVerificationScreen(EmailVerificationDeps deps, QWidget* parent)
    : QWidget(parent), deps_(std::move(deps)) {
    setObjectName(QStringLiteral("EmailVerificationScreen"));
    const AppLocalizations& l10n = AppLocalizations::of();
    poll_ = new QTimer(this);
    poll_->setInterval(5000);
    connect(poll_, &QTimer::timeout, this, [this] { pollStatus(); });
    tick_ = new QTimer(this);
    tick_->setInterval(1000);
    connect(tick_, &QTimer::timeout, this, [this] {
        if (cooldown_ < 1) {
            tick_->stop();
        } else {
            --cooldown_;
        }
        refresh();
    });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    titleBar_ = new AuthTitleBar(
        l10n.verifyEmail(),
        [this] {
            if (loading_) return;
            if (!deps_.back || !deps_.back()) navigateAway();
        },
        this);
    outer->addWidget(titleBar_);
    views_ = new QStackedWidget(this);
    outer->addWidget(views_, 1);

    auto* waiting = new QWidget(views_);
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
    views_->addWidget(waiting);

    auto* content = new QWidget(views_);
    auto* contentOuter = new QVBoxLayout(content);
    contentOuter->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* column = addCentredColumn(contentOuter, content, 480, true);
    badge_ = new QLabel(content);
    badge_->setFixedSize(96, 96);
    badge_->setAlignment(Qt::AlignCenter);
    column->addWidget(badge_, 0, Qt::AlignHCenter);
    heading_ = centredText(QString(), TextRole::headlineSmall, content);
    column->addWidget(heading_);
    description_ = centredText(QString(), TextRole::bodyMedium, content);
    description_->setProperty("hmTone", QStringLiteral("muted"));
    column->addWidget(description_);

    const QColor error = AppTheme::current().scheme.error;
    errorBox_ = new QFrame(content);
    errorBox_->setObjectName(QStringLiteral("VerificationError"));
    errorBox_->setStyleSheet(
        QStringLiteral("#VerificationError { border-radius: 8px; background: %1; }")
            .arg(QColor(error.red(), error.green(), error.blue(), 25).name(QColor::HexArgb)));
    auto* errorRow = new QHBoxLayout(errorBox_);
    errorRow->setContentsMargins(12, 10, 12, 10);
    auto* errorIcon = new QLabel(errorBox_);
    errorIcon->setPixmap(glyphPixmap(Glyph::errorOutline, 20, error));
    errorRow->addWidget(errorIcon, 0, Qt::AlignTop);
    errorText_ = new QLabel(errorBox_);
    errorText_->setWordWrap(true);
    styleLabel(errorText_, TextRole::bodyMedium);
    errorText_->setStyleSheet(QStringLiteral("color: %1;").arg(error.name()));
    errorRow->addWidget(errorText_, 1);
    column->addWidget(errorBox_);

    const QColor onPrimary = AppTheme::current().scheme.onPrimary;
    continue_ = new QPushButton(glyphIcon(Glyph::arrowForward, 18, onPrimary), l10n.continueLabel(), content);
    continue_->setObjectName(QStringLiteral("ContinueButton"));
    continue_->setMinimumHeight(48);
    connect(continue_, &QPushButton::clicked, this, [this] { navigateAway(); });
    column->addWidget(continue_);
    check_ = new QPushButton(glyphIcon(Glyph::refresh, 18, onPrimary), l10n.iVerifiedMyEmail(), content);
    check_->setObjectName(QStringLiteral("CheckStatusButton"));
    check_->setMinimumHeight(48);
    connect(check_, &QPushButton::clicked, this, [this] { checkStatus(); });
    column->addWidget(check_);
    resend_ = new QPushButton(content);
    resend_->setObjectName(QStringLiteral("ResendButton"));
    resend_->setProperty("hmVariant", QStringLiteral("text"));
    auto* resendLayout = new QHBoxLayout(resend_);
    resendLayout->setContentsMargins(8, 0, 0, 0);
    resendBusy_ = new AppLoader(16, AppTheme::current().scheme.primary);
    resendLayout->addWidget(resendBusy_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    resendLayout->addStretch();
    resendBusy_->hide();
    connect(resend_, &QPushButton::clicked, this, [this] { resendEmail(); });
    column->addWidget(resend_, 0, Qt::AlignHCenter);
    spamNote_ = centredText(QString(), TextRole::bodySmall, content);
    spamNote_->setText(l10n.checkSpamFolder());
    spamNote_->setProperty("hmTone", QStringLiteral("muted"));
    column->addWidget(spamNote_);
    views_->addWidget(content);

    refresh();
    checkStatus();
}

EmailVerificationScreen::~EmailVerificationScreen() {
    *alive_ = false;
}

void EmailVerificationScreen::setIntervals(int pollMs, int tickMs) {
    poll_->setInterval(pollMs);
    tick_->setInterval(tickMs);
}

std::shared_ptr<EmailVerificationRepository> EmailVerificationScreen::repository() const {
    return deps_.repository ? deps_.repository : deps_.container->read(emailVerificationRepositoryProvider());
}

bool EmailVerificationScreen::isPolling() const {
    return poll_->isActive();
}

void EmailVerificationScreen::refresh() {
    const AppLocalizations& l10n = AppLocalizations::of();
    views_->setCurrentIndex(loading_ ? 0 : 1);
    if (titleBar_->backButton()) titleBar_->backButton()->setVisible(!loading_);
    const ColorScheme& scheme = AppTheme::current().scheme;
    if (verified_) {
        badge_->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 48px;")
                .arg(QColor(kSuccessGreen.red(), kSuccessGreen.green(), kSuccessGreen.blue(), 25)
                         .name(QColor::HexArgb)));
        badge_->setPixmap(glyphPixmap(Glyph::check, 48, kSuccessGreen));
        heading_->setText(l10n.emailVerified());
        description_->setText(l10n.emailVerifiedDescription());
    } else {
        badge_->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 48px;").arg(scheme.primaryContainer.name()));
        badge_->setPixmap(glyphPixmap(Glyph::emailOutline, 48, scheme.onPrimaryContainer));
        heading_->setText(l10n.verifyYourEmail());
        description_->setText(l10n.verifyEmailDescription(email_.value_or(QString())));
    }
    errorBox_->setVisible(error_.has_value());
    errorText_->setText(error_.value_or(QString()));
    continue_->setVisible(verified_);
    check_->setVisible(!verified_);
    resend_->setVisible(!verified_);
    spamNote_->setVisible(!verified_);
    resend_->setText(cooldown_ > 0 ? l10n.resendInSeconds(cooldown_) : l10n.resendVerificationEmail());
    resend_->setIcon(sending_ ? QIcon() : glyphIcon(Glyph::send, 18, scheme.primary));
    resendBusy_->setVisible(sending_);
    resend_->setEnabled(!sending_ && cooldown_ == 0);
}

QCoro::Task<void> EmailVerificationScreen::checkStatus() {
    poll_->stop();
    loading_ = true;
    error_.reset();
    refresh();
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<EmailVerificationRepository> repo = repository();
    std::shared_ptr<AuthNotifier> notifier = deps_.container->notifier(*deps_.auth);
    std::optional<QString> failure;
    try {
        const EmailVerificationStatus status = co_await repo->getStatus();
        if (!alive.lock()) co_return;
        email_ = status.email;
        verified_ = status.emailVerified;
        loading_ = false;
        refresh();
        if (verified_) {
            co_await notifier->checkAuthStatus();
            if (!alive.lock()) co_return;
            navigateAway();
        } else {
            startPolling();
        }
        co_return;
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!alive.lock()) co_return;
    error_ = failure;
    loading_ = false;
    refresh();
}

void EmailVerificationScreen::startPolling() {
    poll_->stop();
    poll_->start();
}

QCoro::Task<void> EmailVerificationScreen::pollStatus() {
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<EmailVerificationRepository> repo = repository();
    std::shared_ptr<AuthNotifier> notifier = deps_.container->notifier(*deps_.auth);
    try {
        const EmailVerificationStatus status = co_await repo->refresh();
        // Two polls may both answer verified: only the first one leads on.
        if (!alive.lock() || !status.emailVerified || verified_) co_return;
        verified_ = true;
        poll_->stop();
        refresh();
        co_await notifier->checkAuthStatus();
        if (!alive.lock()) co_return;
        showSuccessAndNavigate();
    } catch (...) {
        // The next tick asks again.
    }
}

void EmailVerificationScreen::showSuccessAndNavigate() {
    SnackBarHelper::showSuccess(this, AppLocalizations::of().emailVerifiedSuccess());
    navigateAway();
}

void EmailVerificationScreen::navigateAway() {
    const signin::AuthState state = deps_.container->read(*deps_.auth);
    if (deps_.go) deps_.go(LoginScreen::routeAfterAuth(signin::SocialAuthStep::authenticated, state));
}

QCoro::Task<void> EmailVerificationScreen::resendEmail() {
    if (sending_ || cooldown_ > 0) co_return;
    sending_ = true;
    error_.reset();
    refresh();
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<EmailVerificationRepository> repo = repository();
    std::shared_ptr<AuthNotifier> notifier = deps_.container->notifier(*deps_.auth);
    std::optional<QString> failure;
    try {
        const SendVerificationResult result = co_await repo->sendVerificationEmail();
        if (!alive.lock()) co_return;
        sending_ = false;
        if (result.alreadyVerified) {
            verified_ = true;
            poll_->stop();
            refresh();
            co_await notifier->checkAuthStatus();
            if (!alive.lock()) co_return;
            showSuccessAndNavigate();
        } else {
            startCooldown();
            SnackBarHelper::showInfo(this, AppLocalizations::of().verificationEmailSent());
        }
        co_return;
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!alive.lock()) co_return;
    sending_ = false;
    error_ = failure;
    refresh();
}

void EmailVerificationScreen::startCooldown() {
    cooldown_ = kCooldownSeconds;
    tick_->stop();
    tick_->start();
    refresh();
}

}  // namespace hm
