#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "support/fake_backend.h"
#include "support/task_failure.h"

namespace hm::test {

// Signs Ana in to the company with `companyId`, answered by the fake backend, so that holders built on the
// signed-in session see a user and a company.
inline void signInCalendarUser(FakeBackend& backend, state::ProviderContainer& container,
                               const QJsonValue& companyId) {
    backend.on("POST", "/api/v1/auth/login",
               Answer::json(QJsonObject{
                   {"user", QJsonObject{{"id", 1},
                                        {"name", "Ana"},
                                        {"email", "ana@acme.io"},
                                        {"company", QJsonObject{{"id", companyId}, {"name", "Acme"}}}}},
                   {"token", "t-ana"}}));
    backend.on("GET", "/api/v1/auth/settings", Answer::json(QJsonObject{}));
    EXPECT_FALSE(taskFailure(container.notifier(authProvider)->login("ana@acme.io", "pw")));
}

}  // namespace hm::test
