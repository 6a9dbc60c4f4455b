#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/services/oauth_loopback_server.h"
#include "core/time/date_time.h"
#include "data/models/auth_user.h"
#include "presentation/features/settings/profile_photo.h"

class QVBoxLayout;

namespace hm {

class AppFormField;
class PhoneInputField;
class ProfilePictureButton;
class SaveButtonBar;

// The signed-in user's own profile: name, e-mail and phone, with the ways to their preferences, the
// password change and the account-deletion request. Fields are filled once when the screen opens, so a
// session change never overwrites what the user is typing.
class ProfileEditScreen : public QWidget {
public:
    struct Hooks {
        std::function<std::optional<AuthUser>()> user{};
        // Saves the profile (a new picture's address when one was picked); throws with the backend's
        // failure text when refused.
        std::function<QCoro::Task<void>(QString name, QString email, std::optional<QString> phone,
                                        std::optional<QString> avatar)>
            updateProfile{};
        ProfilePhoto photo{};
        // The outside provider's sign-in in the system browser, then the session's take-over of its token;
        // together they link a Google account to this user.
        std::function<QCoro::Task<OAuthCallbackResult>()> startBrowserSignIn{};
        std::function<QCoro::Task<void>(QString token)> completeOAuthLogin{};
        std::function<QCoro::Task<DateTime>()> requestDeletion{};
        std::function<QCoro::Task<void>()> cancelDeletion{};
        std::function<void(const QString& route)> push{};
        std::function<void()> close{};
    };

    explicit ProfileEditScreen(Hooks hooks, QWidget* parent = nullptr);

    AppFormField* nameField() const { return name_; }
    AppFormField* emailField() const { return email_; }
    void setPhone(std::optional<QString> phone) { phone_ = std::move(phone); }
    bool saving() const { return saving_; }

    ProfilePictureButton* picture() const { return picture_; }
    bool hasNewPicture() const { return newPicture_.has_value(); }

    // Lets the user pick and crop a picture; it is stored only on save.
    QCoro::Task<void> pickImage();
    QCoro::Task<void> save();
    QCoro::Task<void> linkGoogle();
    bool linking() const { return linking_; }
    QCoro::Task<void> requestDeletion();
    QCoro::Task<void> cancelDeletion();
    // The day the account will be gone: thirty days after the request, day/month/year in every language.
    static QString deletionDate(const DateTime& requestedAt);

private:
    void rebuildDangerZone();
    void rebuildConnectedAccounts();
    void setSaving(bool saving);

    Hooks hooks_;
    AppFormField* name_;
    AppFormField* email_;
    PhoneInputField* phoneField_;
    ProfilePictureButton* picture_;
    std::optional<QString> phone_;
    std::optional<QByteArray> newPicture_;
    QVBoxLayout* dangerZone_;
    QVBoxLayout* connectedAccounts_;
    SaveButtonBar* saveBar_;
    bool saving_ = false;
    bool linking_ = false;
};

}  // namespace hm
