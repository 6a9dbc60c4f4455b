#pragma once

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <memory>

#include "core/auth/auth_session.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "core/state/provider_subscription.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/pending_message_store.h"
#include "l10n/app_localizations.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"

namespace hm::test {

// A message as the backend answers it.
inline QByteArray messageJson(const QString& id, const QString& content,
                              const QString& sender = QStringLiteral("9"), bool isRead = false) {
    return QStringLiteral(R"({"id": "%1", "conversation_id": "c1", "content": "%2", "sender_user_id": "%3",
        "type": "text", "is_read": %4, "created_at": "2026-05-04T10:00:00Z"})")
        .arg(id, content, sender, isRead ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

inline QByteArray messageList(const QList<QByteArray>& messages) {
    QByteArray joined;
    for (const QByteArray& one : messages) joined += (joined.isEmpty() ? "" : ", ") + one;
    return R"({"data": [)" + joined + "]}";
}

// The messaging holders over a scripted backend, signed in from a stored token as user 7 of company 3.
class MessagingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        SecureStorageService::instance().setBackend(store);
        setBackendBaseUrl(backend.apiUrl());
        PendingMessageStore::clear();
    }
    void TearDown() override {
        subscriptions.clear();
        if (container) container->dispose();
        AuthSession::instance().setAuth(AuthState{});
        setBackendBaseUrl(std::nullopt);
        PendingMessageStore::clear();
    }

    void signIn(bool withCompany = true) {
        const QByteArray company = withCompany ? R"(, "company": {"id": 3, "name": "Acme Stoneworks"})" : "";
        backend.on("GET", "/api/v1/auth/user",
                   Answer::rawJson(R"({"user": {"id": 7, "name": "Ana Reis", "email": "ana@acme.test")" +
                                   company + "}}"));
        backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"settings": {}})"));
        store->values = {{QStringLiteral("auth_token"), QStringLiteral("t")}};
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
    }

    template <class P>
    void keep(const P& provider) {
        subscriptions.push_back(
            std::make_shared<state::ProviderSubscription>(container->listen(provider, [](const auto&) {})));
    }
    int count(const QByteArray& method, const QString& path) const {
        return int(backend.requestsTo(method, path).size());
    }

    FakeBackend backend;
    std::shared_ptr<InMemorySecureStoreForTests> store = std::make_shared<InMemorySecureStoreForTests>();
    std::unique_ptr<state::ProviderContainer> container;
    std::vector<std::shared_ptr<state::ProviderSubscription>> subscriptions;
};

}  // namespace hm::test
