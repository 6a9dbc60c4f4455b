// The signed-in user's own account beyond sign-in: the e-mail confirmation state (the demo users are
// confirmed).
#include "demo_areas.h"
#include "demo_routes.h"

namespace hm::demo {

void addAccountArea(DemoRoutes& routes) {
    routes.get("/email/verification-status", [](const auto&, const QJsonObject& user) {
        return dataAnswer(QJsonObject{{"email", user.value("email")}, {"email_verified", true}});
    });
}

}  // namespace hm::demo
