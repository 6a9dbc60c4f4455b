#include "presentation/features/auth/complete_name_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/features/auth/login_screen.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {

CompleteNameScreen::CompleteNameScreen(state::ProviderContainer& container,
                                       std::function<void(const QString&)> go, QWidget* parent)
    : QWidget(parent), container_(container), go_(std::move(go)) {
    setObjectName(QStringLiteral("CompleteNameScreen"));
    const AppLocalizations& l10n = AppLocalizations::of();
    outer_ = new QVBoxLayout(this);
    outer_->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(l10n.completeProfile(), this);
    styleLabel(title, TextRole::titleLarge);
    title->setContentsMargins(24, 16, 24, 8);
    outer_->addWidget(title);

    auto* body = new QWidget(this);
    body->setMaximumWidth(760);
    auto* form = new QVBoxLayout(body);
    form->setContentsMargins(24, 32, 24, 24);
    form->setSpacing(12);
    auto* icon = new QLabel(body);
    icon->setPixmap(glyphPixmap(Glyph::person, 72, AppTheme::current().scheme.primary));
    form->addWidget(icon, 0, Qt::AlignHCenter);
    auto* headline = new QLabel(l10n.whatsYourName(), body);
    styleLabel(headline, TextRole::headlineSmall);
    headline->setAlignment(Qt::AlignCenter);
    headline->setWordWrap(true);
    form->addWidget(headline);
    auto* note = new QLabel(l10n.nameHelpsPersonalize(), body);
    styleLabel(note, TextRole::bodyMedium);
    note->setProperty("hmTone", QStringLiteral("muted"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    form->addWidget(note);
    form->addSpacing(16);

    AppFormFieldOptions options;
    options.label = l10n.fullName();
    options.hint = l10n.enterYourName();
    options.prefixIcon = Glyph::person;
    options.autofocus = true;
    options.textCapitalization = TextCapitalization::words;
    options.textInputAction = TextInputAction::done;
    options.validator = [](const QString& text) -> std::optional<QString> {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty()) return AppLocalizations::of().nameRequired();
        if (trimmed.size() < 2) return AppLocalizations::of().nameTooShort();
        return std::nullopt;
    };
    options.onFieldSubmitted = [this](const QString&) { submit(); };
    name_ = new AppFormField(options, body);
    form->addWidget(name_);
    form->addStretch();
    auto* centre = new QHBoxLayout;
    centre->addWidget(body);
    outer_->addLayout(centre, 1);

    const signin::AuthState state = container_.read(authProvider);
    if (state.user && !state.user->name.isEmpty()) name_->setText(state.user->name);
    setSaving(false);

    std::shared_ptr<AuthNotifier> notifier = container_.notifier(authProvider);
    subscription_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(authProvider, [this, notifier](const signin::AuthState& next) {
            if (!next.errorMessage || (next.fieldErrors && !next.fieldErrors->isEmpty())) return;
            SnackBarHelper::showError(this, *next.errorMessage);
            notifier->clearError();
        }));
}

CompleteNameScreen::~CompleteNameScreen() {
    *alive_ = false;
    if (subscription_) subscription_->close();
}

void CompleteNameScreen::setSaving(bool saving) {
    saving_ = saving;
    SaveButtonBar* old = bar_;
    bar_ = new SaveButtonBar(
        {[this] { submit(); }, saving, AppLocalizations::of().continueLabel(), 760, Glyph::arrowForward},
        this);
    if (old) {
        outer_->replaceWidget(old, bar_);
        old->deleteLater();
    } else {
        outer_->addWidget(bar_);
    }
}

QCoro::Task<void> CompleteNameScreen::submit() {
    if (saving_ || !name_->validate()) co_return;
    setSaving(true);
    const signin::AuthState state = container_.read(authProvider);
    if (!state.user) {
        setSaving(false);
        co_return;
    }
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<AuthNotifier> notifier = container_.notifier(authProvider);
    const bool saved =
        co_await notifier->updateProfile(state.user->email, name_->text().trimmed(), state.user->phone);
    if (!alive.lock()) co_return;
    setSaving(false);
    if (!saved) co_return;
    const signin::AuthState after = notifier->state();
    const QString target = after.needsUserType
                               ? QStringLiteral("/user-type")
                               : LoginScreen::routeAfterAuth(signin::SocialAuthStep::authenticated, after);
    if (go_) go_(target);
}

}  // namespace hm
