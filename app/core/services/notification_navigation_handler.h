#pragma once

#include <QString>
#include <optional>

namespace hm {

class NotificationNavigationHandler {
public:
    // The router path of a notification's action route: a relative reference or a full link into the web
    // application becomes its path and query. Empty, "/" and back-office routes lead nowhere.
    static std::optional<QString> appPathFromActionRoute(const std::optional<QString>& actionRoute);
};

}  // namespace hm
