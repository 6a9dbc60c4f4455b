#include "presentation/features/auth/email_unverified_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/network/email_unverified_manager.h"
#include "data/repositories/email_verification_repository.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/features/auth/auth_page_column.h"
#include "presentation/features/auth/busy_button.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

constexpr char16_t kUnreadLetter = 0xf18a;  // mark_email_unread

QPointer<EmailUnverifiedDialog>& openDialog() {
    static QPointer<EmailUnverifiedDialog> dialog;
    return dialog;
}

}  // namespace

EmailUnverifiedDialog::EmailUnverifiedDialog(std::optional<QString> message,
                                             std::shared_ptr<EmailVerificationRepository> repository,
                                             QWidget* parent)
    : QDialog(parent), repository_(std::move(repository)) {
    const AppLocalizations& l10n = AppLocalizations::of();
    setObjectName(QStringLiteral("EmailUnverifiedDialog"));
    setWindowTitle(l10n.confirmEmailToSendTitle());
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(14);
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphPixmap(kUnreadLetter, 40, AppTheme::current().scheme.primary));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addWidget(centredText(l10n.confirmEmailToSendTitle(), TextRole::titleLarge, this));
    const QString body = message && !message->isEmpty() ? *message : l10n.confirmEmailToSendBody();
    layout->addWidget(centredText(body, TextRole::bodyMedium, this));
    result_ = centredText(QString(), TextRole::titleSmall, this);
    result_->hide();
    layout->addWidget(result_);

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    auto* close = new QPushButton(l10n.close(), this);
    close->setProperty("hmVariant", QStringLiteral("text"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(close);
    resend_ = new BusyButton(l10n.resendVerificationEmail(), this, 40);
    resend_->setObjectName(QStringLiteral("ResendVerificationButton"));
    connect(resend_, &QPushButton::clicked, this, [this] { resend(); });
    actions->addWidget(resend_);
    layout->addLayout(actions);
}

EmailUnverifiedDialog::~EmailUnverifiedDialog() {
    *alive_ = false;
}

QCoro::Task<void> EmailUnverifiedDialog::resend() {
    if (sending_ || sent_) co_return;
    sending_ = true;
    resend_->setBusy(true);
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<EmailVerificationRepository> repository = repository_;
    QString text;
    try {
        const SendVerificationResult result = co_await repository->sendVerificationEmail();
        if (!alive.lock()) co_return;
        text = result.alreadyVerified ? AppLocalizations::of().emailConfirmedSendAgain()
                                      : AppLocalizations::of().verificationEmailSent();
        sent_ = true;
    } catch (...) {
        if (!alive.lock()) co_return;
        text = friendlyErrorMessage(std::current_exception());
    }
    sending_ = false;
    resend_->setBusy(false);
    resend_->setEnabled(!sent_);
    result_->setText(text);
    result_->show();
}

bool EmailUnverifiedDialog::isOpen() {
    return !openDialog().isNull();
}

void EmailUnverifiedDialog::install(
    std::function<std::shared_ptr<EmailVerificationRepository>()> repository) {
    EmailUnverifiedManager::setOnEmailUnverified([repository](const std::optional<QString>& message) {
        if (isOpen() || !repository) return;
        QWidget* window = QApplication::activeWindow();
        auto* dialog = new EmailUnverifiedDialog(message, repository(), window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        openDialog() = dialog;
        dialog->open();
    });
}

}  // namespace hm
