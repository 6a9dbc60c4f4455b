#pragma once

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "core/network/network_test_support.h"
#include "core/state/provider_container.h"
#include "data/repositories/auth_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "l10n/app_localizations.h"
#include "support/widget_helpers.h"

namespace hm::test {

// The onboarding pages over the app's sign-in holder and a scripted backend, with a stored session whose
// user answer each test writes.
struct OnboardingFixture : ::testing::Test {
    ClientFixture f;
    std::shared_ptr<AuthRepository> repo = std::make_shared<AuthRepository>(
        std::make_shared<AuthDataSource>(f.api), SecureStorageService::instance());
    state::NotifierProvider<AuthNotifier> auth{[this] { return std::make_shared<AuthNotifier>(repo); },
                                               state::ProviderOptions{QStringLiteral("authProvider"), false}};
    state::ProviderContainer container;
    QStringList visited;

    void SetUp() override { AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()}); }
    void TearDown() override {
        container.dispose();
        AppLocalizations::setCurrentLocale(LocaleId{QStringLiteral("en"), QString()});
    }

    // Signs in with a stored token; `answer` is the user answer's JSON after {"user": ...}.
    void signIn(const QByteArray& user, const QByteArray& flags = {}) {
        f.backend.on("GET", "/api/v1/auth/user",
                     Answer::rawJson(R"({"user": )" + user + flags + R"(, "settings": {}})"));
        f.store->values = {{"auth_token", "t-1"}};
        (void)container.read(auth);
        ASSERT_TRUE(waitUntil([&] { return state().status == AuthStatus::authenticated; }));
    }
    signin::AuthState state() { return container.read(auth); }
    std::function<void(const QString&)> go() {
        return [this](const QString& location) { visited.append(location); };
    }
    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        const QList<RecordedRequest> requests = f.backend.requestsTo(method, path);
        return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
    }
};

}  // namespace hm::test
