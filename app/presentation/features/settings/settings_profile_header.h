#pragma once

#include <QFrame>
#include <functional>

#include "data/models/auth_user.h"

namespace hm {

// Who is signed in at the top of the settings hub: picture (initials without one), name, e-mail, the
// account type, and a button that opens the profile editor.
class SettingsProfileHeader : public QFrame {
public:
    SettingsProfileHeader(const AuthUser& user, std::function<void(const QString& route)> push,
                          QWidget* parent = nullptr);

    static QString userTypeLabel(UserType type);
};

}  // namespace hm
