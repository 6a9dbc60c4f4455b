#include "presentation/features/settings/settings_profile_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/state/error_text.h"

#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/glass_panel.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/settings/profile_picture_button.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_styles.h"

namespace hm {
QString SettingsProfileHeader::userTypeLabel(UserType type) {
    switch (type) {
        case UserType::professional:
            return uiText(&AppLocalizations::userTypeProfessional, "Professional");
        case UserType::homeowner:
            return uiText(&AppLocalizations::userTypeHomeowner, "Homeowner");
        default:
            return uiText(&AppLocalizations::userTypeFabricator, "Contractor");
    }
}

SettingsProfileHeader::SettingsProfileHeader(const AuthUser& user, Hooks hooks, QWidget* parent)
    : QFrame(parent), user_(user), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("SettingsProfileHeader"));
    const ColorScheme& scheme = AppTheme::current().scheme;
    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(16, 16, 12, 16);
    row->setSpacing(16);
    picture_ = new ProfilePictureButton(user.avatar.value_or(QString()), user.name, 32);
    connect(picture_, &QAbstractButton::clicked, this, [this] { changeProfilePhoto(); });
    row->addWidget(picture_, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new QLabel(user.name);
    name->setObjectName(QStringLiteral("SettingsProfileName"));
    styleLabel(name, TextRole::titleMedium, {}, 600);
    auto* email = new QLabel(user.email);
    styleLabel(email, TextRole::bodyMedium, scheme.onSurfaceVariant);
    texts->addWidget(name);
    texts->addWidget(email);
    auto* type = new QLabel(userTypeLabel(user.userType));
    type->setObjectName(QStringLiteral("SettingsProfileType"));
    styleLabel(type, TextRole::labelSmall, scheme.primary, 600);
    type->setStyleSheet(
        QStringLiteral("QLabel#SettingsProfileType { background: %1; border-radius: 8px;"
                       " padding: 2px 8px; }")
            .arg(QColor(scheme.primary.red(), scheme.primary.green(), scheme.primary.blue(), 30)
                     .name(QColor::HexArgb)));
    auto* chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(0, 4, 0, 0);
    chipRow->addWidget(type);
    chipRow->addStretch(1);
    texts->addLayout(chipRow);
    row->addLayout(texts, 1);

    auto* edit = new QToolButton;
    edit->setObjectName(QStringLiteral("SettingsProfileEdit"));
    edit->setAutoRaise(true);
    edit->setIcon(glyphIcon(Glyph::edit, 22, scheme.onSurfaceVariant));
    edit->setIconSize(QSize(22, 22));
    edit->setCursor(Qt::PointingHandCursor);
    QObject::connect(edit, &QToolButton::clicked, edit, [push = hooks_.push] {
        if (push) push(QStringLiteral("/settings/profile"));
    });
    row->addWidget(edit, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new GlassPanel(inner));
}

QCoro::Task<void> SettingsProfileHeader::changeProfilePhoto() {
    if (uploading_ || !hooks_.photo.pick || !hooks_.updateProfile) co_return;
    QPointer<SettingsProfileHeader> self(this);
    const std::optional<QByteArray> bytes = co_await hooks_.photo.pick(this);
    if (!self || !bytes || uploading_) co_return;
    uploading_ = true;
    picture_->setPicked(*bytes);
    picture_->setBusy(true);

    const auto uploadImage = hooks_.photo.uploadImage;
    const auto updateProfile = hooks_.updateProfile;
    const AuthUser user = user_;
    QString url;
    bool uploaded = false;
    QString uploadFailure;
    try {
        url = co_await ProfilePhoto::upload(uploadImage, *bytes, user.id);
        uploaded = true;
    } catch (...) {
        uploadFailure = state::errorMessageOf(std::current_exception());
    }
    if (!self) co_return;
    if (!uploaded) {
        SnackBarHelper::showError(this,
                                  uiText(&AppLocalizations::errorUpdatingPhoto, "Error updating photo") +
                                      QStringLiteral(": ") + uploadFailure);
        finishChange();
        co_return;
    }

    std::exception_ptr refused;
    try {
        const std::optional<QString> avatar = url;
        co_await updateProfile(user.name, user.email, user.phone, avatar);
    } catch (...) {
        refused = std::current_exception();
    }
    if (!self) co_return;
    if (refused) {
        const QString reason = state::errorMessageOf(refused);
        SnackBarHelper::showError(this, reason.isEmpty() ? uiText(&AppLocalizations::failedToUpdateProfile,
                                                                  "Failed to update profile")
                                                         : reason);
    } else {
        SnackBarHelper::showSuccess(
            this, uiText(&AppLocalizations::profileUpdatedSuccess, "Profile updated successfully!"));
        const std::optional<AuthUser> saved = hooks_.user ? hooks_.user() : std::nullopt;
        if (saved) user_ = *saved;
        picture_->setAvatar(user_.avatar.value_or(QString()), user_.name);
    }
    finishChange();
}

void SettingsProfileHeader::finishChange() {
    uploading_ = false;
    picture_->setBusy(false);
    picture_->setPicked({});
}

}  // namespace hm
