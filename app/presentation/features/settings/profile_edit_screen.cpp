#include "presentation/features/settings/profile_edit_screen.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/services/platform_image_picker.h"
#include "core/utils/core_texts.h"
#include "core/utils/validators.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/cards/section_card.h"
#include "presentation/common/cards/settings_scope_title.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/forms/phone_input_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/settings/profile_picture_button.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

const QColor kDangerRed(0xBF, 0x2E, 0x28);
const QColor kPendingOrange(0xF5, 0x7C, 0x00);
constexpr char16_t kTuneGlyph = 0xe429;

QString failureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AppException& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return {};
    }
}

QLabel* heading(const QString& text, const QColor& color = {}) {
    auto* label = new QLabel(text);
    styleLabel(label, TextRole::titleSmall, color, 600);
    label->setContentsMargins(0, 12, 0, 0);
    return label;
}

// The provider's initial as an icon: there is no glyph for it in the icon font.
QIcon letterIcon(QChar letter, const QColor& color) {
    QPixmap pixmap(36, 36);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, QString(letter));
    return QIcon(pixmap);
}

QPushButton* outlinedButton(const QString& text, char16_t glyph, const QColor& color) {
    auto* button = new QPushButton(glyph ? glyphIcon(glyph, 18, color) : QIcon(), text);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(40);
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 8px;"
                                         " padding: 6px 16px; background: transparent; }")
                              .arg(color.name()));
    return button;
}

void clearSection(QVBoxLayout* section) {
    while (QLayoutItem* item = section->takeAt(0)) {
        // Out of the tree at once (searches see only the new views), deleted once the current event ends.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

}  // namespace

QString ProfileEditScreen::deletionDate(const DateTime& requestedAt) {
    return requestedAt.toQDateTime().toLocalTime().date().addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
}

ProfileEditScreen::ProfileEditScreen(Hooks hooks, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("ProfileEditScreen"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    const std::optional<AuthUser> user = hooks_.user ? hooks_.user() : std::nullopt;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* title = new SettingsScopeTitle(uiText(&AppLocalizations::editProfile, "Edit Profile"),
                                         SettingsScope::personal);
    title->setContentsMargins(20, 12, 20, 8);
    page->addWidget(title);

    const QString shownName = user && !user->name.isEmpty() ? user->name : QStringLiteral("U");
    picture_ = new ProfilePictureButton(user ? user->avatar.value_or(QString()) : QString(), shownName, 50);
    connect(picture_, &QAbstractButton::clicked, this, [this] { pickImage(); });
    auto* avatarRow = new QWidget;
    auto* avatarLine = new QHBoxLayout(avatarRow);
    avatarLine->addStretch(1);
    avatarLine->addWidget(picture_);
    avatarLine->addStretch(1);

    AppFormFieldOptions nameOptions;
    nameOptions.label = uiText(&AppLocalizations::name, "Name");
    nameOptions.prefixIcon = Glyph::personOutline;
    nameOptions.textCapitalization = TextCapitalization::words;
    // Only an empty name is refused: a name of spaces is the user's to keep.
    nameOptions.validator = [](const QString& text) -> std::optional<QString> {
        if (text.isEmpty()) return uiText(&AppLocalizations::pleaseEnterName, "Please enter your name");
        return std::nullopt;
    };
    name_ = new AppFormField(nameOptions);
    name_->setObjectName(QStringLiteral("ProfileName"));
    AppFormFieldOptions emailOptions;
    emailOptions.label = QStringLiteral("Email");
    emailOptions.prefixIcon = Glyph::emailOutline;
    emailOptions.emailKeyboard = true;
    emailOptions.validator = [](const QString& text) {
        return Validators::email(CoreTextsOf<AppLocalizations>(uiTexts()))(text);
    };
    email_ = new AppFormField(emailOptions);
    email_->setObjectName(QStringLiteral("ProfileEmail"));
    if (user) {
        name_->setText(user->name);
        email_->setText(user->email);
        phone_ = user->phone;
    }
    PhoneInputOptions phoneOptions;
    phoneOptions.label = uiText(&AppLocalizations::phone, "Phone");
    phoneOptions.prefixIcon = Glyph::phone;
    phoneOptions.initialValue = phone_;
    phoneOptions.onChanged = [this](const QString& number) { phone_ = number; };
    phoneField_ = new PhoneInputField(phoneOptions);

    SettingsNavTileOptions preferences;
    preferences.icon = kTuneGlyph;
    preferences.title = uiText(&AppLocalizations::preferences, "Preferences");
    preferences.subtitle = uiText(&AppLocalizations::preferencesSubtitle, "Currency, timezone, units");
    preferences.onTap = [this] {
        if (hooks_.push) hooks_.push(QStringLiteral("/settings/preferences"));
    };
    auto* changePassword = outlinedButton(uiText(&AppLocalizations::changePassword, "Change Password"),
                                          Glyph::lockOutline, scheme.primary);
    changePassword->setObjectName(QStringLiteral("ProfileChangePassword"));
    connect(changePassword, &QPushButton::clicked, this, [this] {
        if (hooks_.push) hooks_.push(QStringLiteral("/settings/profile/change-password"));
    });

    auto* googleHost = new QWidget;
    connectedAccounts_ = new QVBoxLayout(googleHost);
    connectedAccounts_->setContentsMargins(0, 0, 0, 0);

    auto* dangerHost = new QWidget;
    dangerZone_ = new QVBoxLayout(dangerHost);
    dangerZone_->setContentsMargins(0, 0, 0, 0);
    page->addWidget(
        new FormColumn({avatarRow, name_, email_, phoneField_, new SettingsNavTile(preferences),
                        heading(uiText(&AppLocalizations::security, "Security")), changePassword,
                        heading(uiText(&AppLocalizations::connectedAccounts, "Connected accounts")),
                        googleHost, heading(uiText(&AppLocalizations::dangerZone, "Danger zone"), kDangerRed),
                        dangerHost}),
        1);
    SaveButtonBarOptions bar;
    bar.onSave = [this] { save(); };
    saveBar_ = new SaveButtonBar(bar);
    page->addWidget(saveBar_);
    rebuildDangerZone();
    rebuildConnectedAccounts();
}

void ProfileEditScreen::setSaving(bool saving) {
    saving_ = saving;
    saveBar_->button()->setEnabled(!saving);
}

void ProfileEditScreen::rebuildConnectedAccounts() {
    clearSection(connectedAccounts_);
    const ColorScheme& scheme = AppTheme::current().scheme;
    const std::optional<AuthUser> user = hooks_.user ? hooks_.user() : std::nullopt;
    if (user && user->hasGoogleConnected) {
        auto* row = new QFrame;
        row->setObjectName(QStringLiteral("ProfileGoogleConnected"));
        row->setStyleSheet(QStringLiteral("QFrame#ProfileGoogleConnected { border: 1px solid %1;"
                                          " border-radius: 8px; }")
                               .arg(scheme.outlineVariant.name()));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 10, 16, 10);
        auto* mark = new QLabel(QStringLiteral("G"));
        styleLabel(mark, TextRole::titleMedium, scheme.primary, 700);
        auto* text = new QLabel(uiText(&AppLocalizations::googleConnected, "Google connected"));
        styleLabel(text, TextRole::bodyLarge, {}, 500);
        auto* check = new QLabel;
        check->setPixmap(glyphPixmap(Glyph::checkCircle, 20, scheme.primary));
        line->addWidget(mark);
        line->addWidget(text, 1);
        line->addWidget(check);
        connectedAccounts_->addWidget(row);
        return;
    }
    auto* connect = outlinedButton(uiText(&AppLocalizations::connectGoogle, "Connect Google"), 0,
                                   scheme.onSurfaceVariant);
    connect->setIcon(letterIcon(QLatin1Char('G'), scheme.primary));
    connect->setObjectName(QStringLiteral("ProfileConnectGoogle"));
    connect->setEnabled(!linking_ && hooks_.startBrowserSignIn && hooks_.completeOAuthLogin);
    QObject::connect(connect, &QPushButton::clicked, this, [this] { linkGoogle(); });
    connectedAccounts_->addWidget(connect);
}

QCoro::Task<void> ProfileEditScreen::linkGoogle() {
    if (linking_ || !hooks_.startBrowserSignIn || !hooks_.completeOAuthLogin) co_return;
    QPointer<ProfileEditScreen> self(this);
    linking_ = true;
    rebuildConnectedAccounts();
    const auto start = hooks_.startBrowserSignIn;
    const auto complete = hooks_.completeOAuthLogin;
    QString failure;
    bool linked = false;
    try {
        const OAuthCallbackResult result = co_await start();
        if (!self) co_return;
        if (!result.isSuccess()) {
            failure = result.error.value_or(QString());
            if (failure.isEmpty())
                failure = uiText(&AppLocalizations::authenticationFailed, "Authentication failed");
        } else {
            const QString token = *result.token;
            co_await complete(token);
            if (!self) co_return;
            const std::optional<AuthUser> user = hooks_.user ? hooks_.user() : std::nullopt;
            linked = user && user->hasGoogleConnected;
            if (!linked) failure = uiText(&AppLocalizations::failedToLinkAccount, "Failed to link account");
        }
    } catch (...) {
        failure = failureText(std::current_exception());
        if (failure.isEmpty())
            failure = uiText(&AppLocalizations::failedToLinkAccount, "Failed to link account");
    }
    if (!self) co_return;
    linking_ = false;
    rebuildConnectedAccounts();
    if (linked) {
        SnackBarHelper::showSuccess(
            this, uiText(&AppLocalizations::accountLinkedSuccess, "Account linked successfully"));
    } else {
        SnackBarHelper::showError(this, failure);
    }
}

void ProfileEditScreen::rebuildDangerZone() {
    clearSection(dangerZone_);
    const std::optional<AuthUser> user = hooks_.user ? hooks_.user() : std::nullopt;
    if (user && user->deletionRequestedAt) {
        auto* banner = new QLabel(uiTexts().deletionPendingBanner(deletionDate(*user->deletionRequestedAt)));
        banner->setObjectName(QStringLiteral("ProfileDeletionPending"));
        banner->setWordWrap(true);
        banner->setStyleSheet(
            QStringLiteral("QLabel { color: #EF6C00; background: rgba(255,152,0,0.12);"
                           " border-radius: 10px; padding: 12px; font-size: 13pt; }"));
        dangerZone_->addWidget(banner);
        auto* cancel =
            outlinedButton(uiText(&AppLocalizations::cancelDeletionRequest, "Cancel deletion request"),
                           Glyph::close, kPendingOrange);
        cancel->setObjectName(QStringLiteral("ProfileCancelDeletion"));
        connect(cancel, &QPushButton::clicked, this, [this] { cancelDeletion(); });
        dangerZone_->addWidget(cancel, 0, Qt::AlignLeft);
    } else {
        auto* request =
            outlinedButton(uiText(&AppLocalizations::requestAccountDeletion, "Request account deletion"),
                           Glyph::deleteOutline, kDangerRed);
        request->setObjectName(QStringLiteral("ProfileRequestDeletion"));
        connect(request, &QPushButton::clicked, this, [this] { requestDeletion(); });
        dangerZone_->addWidget(request, 0, Qt::AlignLeft);
    }
}

QCoro::Task<void> ProfileEditScreen::pickImage() {
    if (!hooks_.photo.pick) co_return;
    QPointer<ProfileEditScreen> self(this);
    std::optional<QByteArray> bytes;
    QString reason;
    try {
        bytes = co_await hooks_.photo.pick(this);
    } catch (const PlatformImageError& error) {
        debugPrint(QStringLiteral("Image picker platform error: ") + QString::fromUtf8(error.what()));
        reason = QString::fromUtf8(error.what());
        if (reason.isEmpty()) reason = error.code();
    } catch (...) {
        reason = failureText(std::current_exception());
        debugPrint(QStringLiteral("Unexpected error picking image: ") + reason);
    }
    if (!self) co_return;
    if (!reason.isEmpty()) {
        SnackBarHelper::showError(this, uiTexts().errorSelectingImage(reason));
        co_return;
    }
    if (!bytes) co_return;
    newPicture_ = *bytes;
    picture_->setPicked(*bytes);
}

QCoro::Task<void> ProfileEditScreen::save() {
    if (saving_ || !hooks_.updateProfile) co_return;
    const bool nameOk = name_->validate();
    const bool emailOk = email_->validate();
    if (!nameOk || !emailOk) co_return;
    QPointer<ProfileEditScreen> self(this);
    setSaving(true);
    const QString name = name_->text();
    const QString email = email_->text();
    const std::optional<QString> phone = phone_ && !phone_->isEmpty() ? phone_ : std::nullopt;
    const std::optional<AuthUser> user = hooks_.user ? hooks_.user() : std::nullopt;
    const QString userId = user ? user->id : QString();
    const std::optional<QByteArray> picture = newPicture_;
    const auto updateProfile = hooks_.updateProfile;
    const auto uploadImage = hooks_.photo.uploadImage;
    std::exception_ptr failure;
    try {
        std::optional<QString> avatar;
        if (picture) {
            const QString stored = co_await ProfilePhoto::upload(uploadImage, *picture, userId);
            avatar = stored;
        }
        co_await updateProfile(name, email, phone, avatar);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    setSaving(false);
    if (failure) {
        QString reason = failureText(failure);
        if (reason.isEmpty()) reason = QStringLiteral("Unknown error");
        SnackBarHelper::showError(
            this, uiText(&AppLocalizations::failedToUpdateProfile, "Failed to update profile") +
                      QStringLiteral(": ") + reason);
        co_return;
    }
    SnackBarHelper::showSuccess(
        this, uiText(&AppLocalizations::profileUpdatedSuccess, "Profile updated successfully!"));
    if (hooks_.close) hooks_.close();
}

QCoro::Task<void> ProfileEditScreen::requestDeletion() {
    if (saving_ || !hooks_.requestDeletion) co_return;
    QPointer<ProfileEditScreen> self(this);
    ConfirmationOptions question = ConfirmationDialog::deleteOptions(
        uiText(&AppLocalizations::requestAccountDeletion, "Request account deletion"),
        uiText(&AppLocalizations::confirmRequestDeletion,
               "Your account won't be deleted immediately. You'll have 30 days to cancel before permanent "
               "deletion. "
               "A confirmation email will be sent with a cancel link."));
    question.confirmLabel = uiText(&AppLocalizations::confirm, "Confirm");
    const std::optional<bool> answer = co_await ConfirmationDialog::show(this, question);
    if (!self || answer != true) co_return;
    setSaving(true);
    std::exception_ptr failure;
    try {
        co_await hooks_.requestDeletion();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    setSaving(false);
    if (failure) {
        const QString reason = failureText(failure);
        SnackBarHelper::showError(this, reason.isEmpty() ? uiText(&AppLocalizations::failedToRequestDeletion,
                                                                  "Failed to request account deletion")
                                                         : reason);
        co_return;
    }
    SnackBarHelper::showSuccess(this, uiText(&AppLocalizations::deletionRequestedSuccess,
                                             "Deletion scheduled. Check your email for the cancel link."));
    rebuildDangerZone();
}

QCoro::Task<void> ProfileEditScreen::cancelDeletion() {
    if (saving_ || !hooks_.cancelDeletion) co_return;
    QPointer<ProfileEditScreen> self(this);
    ConfirmationOptions question;
    question.type = ConfirmationDialogType::warning;
    question.icon = Glyph::close;
    question.title = uiText(&AppLocalizations::cancelDeletionRequest, "Cancel deletion request");
    question.message = uiText(&AppLocalizations::confirmCancelDeletion,
                              "Are you sure you want to cancel your account deletion request?");
    question.confirmLabel = uiText(&AppLocalizations::confirm, "Confirm");
    const std::optional<bool> answer = co_await ConfirmationDialog::show(this, question);
    if (!self || answer != true) co_return;
    setSaving(true);
    std::exception_ptr failure;
    try {
        co_await hooks_.cancelDeletion();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    setSaving(false);
    if (failure) {
        const QString reason = failureText(failure);
        SnackBarHelper::showError(this, reason.isEmpty() ? uiText(&AppLocalizations::failedToCancelDeletion,
                                                                  "Failed to cancel account deletion")
                                                         : reason);
        co_return;
    }
    SnackBarHelper::showSuccess(
        this, uiText(&AppLocalizations::deletionCancelledSuccess, "Account deletion cancelled successfully"));
    rebuildDangerZone();
}

}  // namespace hm
