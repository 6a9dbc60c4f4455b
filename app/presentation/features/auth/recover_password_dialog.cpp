#include "presentation/features/auth/recover_password_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/utils/core_texts.h"
#include "core/utils/validators.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/dialog_actions.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/theme/text_styles.h"

namespace hm {

RecoverPasswordDialog::RecoverPasswordDialog(Send send, QWidget* parent)
    : QDialog(parent), send_(std::move(send)) {
    const AppLocalizations& l10n = AppLocalizations::of();
    setObjectName(QStringLiteral("RecoverPasswordDialog"));
    setWindowTitle(l10n.recoverPassword());
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);
    auto* title = new QLabel(l10n.recoverPassword(), this);
    styleLabel(title, TextRole::titleLarge);
    layout->addWidget(title);

    AppFormFieldOptions options;
    options.label = QStringLiteral("Email");
    options.prefixIcon = Glyph::emailOutline;
    options.hint = l10n.enterRegisteredEmail();
    options.emailKeyboard = true;
    options.autofocus = true;
    const Validators::Validator rule = Validators::email(CoreTextsOf(l10n));
    options.validator = [rule](const QString& text) { return rule(text); };
    options.onChanged = [this](const QString&) { serverError_->hide(); };
    email_ = new AppFormField(options, this);
    layout->addWidget(email_);
    serverError_ = new QLabel(this);
    serverError_->setWordWrap(true);
    serverError_->setProperty("hmTone", QStringLiteral("danger"));
    styleLabel(serverError_, TextRole::bodySmall);
    serverError_->setMaximumHeight(serverError_->fontMetrics().lineSpacing() * 3 + 2);
    serverError_->hide();
    layout->addWidget(serverError_);
    QList<DialogAction> actions;
    actions.append(DialogAction{l10n.cancel(), [this] { reject(); }});
    DialogAction sendAction{l10n.send(), [this] { submit(); }};
    sendAction.primary = true;
    actions.append(sendAction);
    layout->addWidget(new DialogActions(actions, 420, this));
}

RecoverPasswordDialog::~RecoverPasswordDialog() {
    *alive_ = false;
}

QCoro::Task<void> RecoverPasswordDialog::submit() {
    const QString email = email_->text().trimmed();
    if (email.isEmpty()) co_return;
    std::weak_ptr<bool> alive = alive_;
    const std::optional<QString> failure = co_await send_(email);
    if (!alive.lock()) co_return;
    if (!failure) {
        emit sent();
        accept();
        co_return;
    }
    serverError_->setText(*failure);
    serverError_->show();
}

}  // namespace hm
