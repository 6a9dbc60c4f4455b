#pragma once

#include <QString>
#include <optional>

#include "core/router/router_state.h"

namespace hm {

class AuthSession;

// The redirect every navigation passes through: links of the app's own scheme, old detail links, the start-up
// state, the splash, the onboarding steps, sign-in for protected locations with the way back through
// "?redirect=", the location-permission prompt and the home location.
class AppRedirect {
public:
    explicit AppRedirect(AuthSession& session) : session_(session) {}

    std::optional<QString> operator()(const router::RouterState& state);

    // "/auth/login" without a user, "/company/setup" without a company, else "/today".
    QString homeLocation() const;
    bool firstEntryDone() const { return firstEntry_; }

    static constexpr const char* kScheme = "hollowmere";

private:
    AuthSession& session_;
    bool firstEntry_ = false;  // set once the start location has been sent onward
};

}  // namespace hm
