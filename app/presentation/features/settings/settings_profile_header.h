#pragma once

#include <QCoro/QCoroTask>
#include <QFrame>
#include <functional>
#include <optional>

#include "data/models/auth_user.h"
#include "presentation/features/settings/profile_photo.h"

namespace hm {

class ProfilePictureButton;

// Who is signed in at the top of the settings hub: picture (initials without one), name, e-mail, the
// account type, and a button that opens the profile editor. A click on the picture replaces it in place.
class SettingsProfileHeader : public QFrame {
public:
    struct Hooks {
        std::function<void(const QString& route)> push{};
        ProfilePhoto photo{};
        // Saves the profile with the new picture's address; throws with the session's failure text.
        std::function<QCoro::Task<void>(QString name, QString email, std::optional<QString> phone,
                                        std::optional<QString> avatar)>
            updateProfile{};
        // The signed-in user after a change, for the new picture.
        std::function<std::optional<AuthUser>()> user{};
    };

    SettingsProfileHeader(const AuthUser& user, Hooks hooks, QWidget* parent = nullptr);

    ProfilePictureButton* picture() const { return picture_; }
    bool uploading() const { return uploading_; }
    QCoro::Task<void> changeProfilePhoto();

    static QString userTypeLabel(UserType type);

private:
    void finishChange();

    AuthUser user_;
    Hooks hooks_;
    ProfilePictureButton* picture_;
    bool uploading_ = false;
};

}  // namespace hm
