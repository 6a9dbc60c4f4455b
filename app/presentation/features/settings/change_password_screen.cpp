#include "presentation/features/settings/change_password_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/errors/app_exception.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/settings_scope_title.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/password_form_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/glass_panel.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

PasswordChangeErrors validatePasswordChange(const QString& current, const QString& next,
                                            const QString& confirmation) {
    PasswordChangeErrors errors;
    if (current.isEmpty())
        errors.current =
            uiText(&AppLocalizations::pleaseEnterCurrentPassword, "Please enter your current password");
    if (next.isEmpty())
        errors.next = uiText(&AppLocalizations::pleaseEnterNewPassword, "Please enter a new password");
    else if (next.size() < 8)
        errors.next = uiText(&AppLocalizations::passwordMinLength8, "Password must be at least 8 characters");
    if (confirmation.isEmpty())
        errors.confirmation =
            uiText(&AppLocalizations::pleaseConfirmPassword, "Please confirm your password");
    else if (confirmation != next)
        errors.confirmation = uiText(&AppLocalizations::passwordsDoNotMatch, "Passwords do not match");
    return errors;
}

ChangePasswordScreen::ChangePasswordScreen(Hooks hooks, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("ChangePasswordScreen"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* title = new SettingsScopeTitle(uiText(&AppLocalizations::changePassword, "Change Password"),
                                         SettingsScope::personal);
    title->setContentsMargins(20, 12, 20, 8);
    page->addWidget(title);

    auto* infoBody = new QWidget;
    auto* infoRow = new QHBoxLayout(infoBody);
    infoRow->setContentsMargins(16, 14, 16, 14);
    infoRow->setSpacing(12);
    auto* infoIcon = new QLabel;
    infoIcon->setPixmap(glyphPixmap(Glyph::infoOutline, 22, scheme.primary));
    infoRow->addWidget(infoIcon, 0, Qt::AlignTop);
    auto* infoText = new QLabel(uiText(&AppLocalizations::passwordRequirementInfo,
                                       "Your new password must be at least 8 characters long."));
    infoText->setWordWrap(true);
    styleLabel(infoText, TextRole::bodyMedium);
    infoRow->addWidget(infoText, 1);

    // Each field reads the others' current text, so a changed new password re-checks the confirmation.
    current_ = new PasswordFormField(
        uiText(&AppLocalizations::currentPassword, "Current Password"),
        [this](const QString& text) {
            return validatePasswordChange(text, next_->text(), confirmation_->text()).current;
        },
        {});
    next_ = new PasswordFormField(
        uiText(&AppLocalizations::newPassword, "New Password"),
        [this](const QString& text) {
            return validatePasswordChange(current_->text(), text, confirmation_->text()).next;
        },
        {});
    confirmation_ = new PasswordFormField(
        uiText(&AppLocalizations::confirmNewPassword, "Confirm New Password"),
        [this](const QString& text) {
            return validatePasswordChange(current_->text(), next_->text(), text).confirmation;
        },
        [this](const QString&) { submit(); });
    submit_ = new QPushButton(uiText(&AppLocalizations::changePassword, "Change Password"));
    submit_->setObjectName(QStringLiteral("ChangePasswordSubmit"));
    submit_->setMinimumHeight(44);
    connect(submit_, &QPushButton::clicked, this, [this] { submit(); });

    page->addWidget(new FormColumn({new GlassPanel(infoBody), current_, next_, confirmation_, submit_}), 1);
}

void ChangePasswordScreen::setBusy(bool busy) {
    busy_ = busy;
    submit_->setEnabled(!busy);
    submit_->setText(busy ? QStringLiteral("…")
                          : uiText(&AppLocalizations::changePassword, "Change Password"));
}

QCoro::Task<void> ChangePasswordScreen::submit() {
    if (busy_) co_return;
    const bool currentOk = current_->validate();
    const bool nextOk = next_->validate();
    const bool confirmationOk = confirmation_->validate();
    if (!currentOk || !nextOk || !confirmationOk || !hooks_.changePassword) co_return;
    QPointer<ChangePasswordScreen> self(this);
    setBusy(true);
    const QString current = current_->text();
    const QString next = next_->text();
    const QString confirmation = confirmation_->text();
    std::optional<QString> failure;
    try {
        co_await hooks_.changePassword(current, next, confirmation);
    } catch (const AppException& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self) co_return;
    setBusy(false);
    if (failure) {
        SnackBarHelper::showError(this, failure->isEmpty() ? uiText(&AppLocalizations::failedToChangePassword,
                                                                    "Failed to change password")
                                                           : *failure);
        co_return;
    }
    SnackBarHelper::showSuccess(
        this, uiText(&AppLocalizations::passwordChangedSuccess, "Password changed successfully!"));
    if (hooks_.close) hooks_.close();
}

}  // namespace hm
