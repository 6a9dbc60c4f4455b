#pragma once

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QDir>
#include <QTest>
#include <memory>

#include "core/auth/auth_session.h"
#include "core/network/backend_base_url.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/messaging/pending_message_store.h"
#include "l10n/app_localizations.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"
#include "support/widget_helpers.h"

namespace hm::test {

// The inbox and chat pages over the app's own holders and a scripted backend; user 7 of company 3.
class MessagesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AppLocalizations::setCurrentLocale(LocaleId::fromTag(QStringLiteral("en")));
        SecureStorageService::instance().setBackend(store);
        setBackendBaseUrl(backend.apiUrl());
        PendingMessageStore::clear();
        backend.on("GET", "/api/v1/auth/user",
                   Answer::rawJson(R"({"user": {"id": 7, "name": "Ana Reis", "email": "ana@acme.test",
                       "company": {"id": 3, "name": "Acme Stoneworks"}}})"));
        backend.on("GET", "/api/v1/auth/settings", Answer::rawJson(R"({"settings": {}})"));
        backend.on("GET", "/api/v1/messages/unread-count", Answer::rawJson(R"({"data": {"count": 5}})"));
        backend.on("GET", "/api/v1/conversations/:id/typing",
                   Answer::rawJson(R"({"data": {"is_typing": false}})"));
        backend.on("POST", "/api/v1/conversations/:id/typing", Answer::rawJson("{}"));
        backend.on("POST", "/api/v1/conversations/:id/mark-read", Answer::rawJson("{}"));
        backend.on("GET", "/api/v1/conversations", [](const RecordedRequest& request) {
            if (request.queryValue("type") == "external" || request.queryValue("archived") == "1")
                return Answer::rawJson(R"({"data": []})");
            if (request.queryValue("project_message_channel") == "client")
                return Answer::rawJson(R"({"data": [{"id": "j1", "type": "project", "project_id": "p1",
                    "project": {"id": "p1", "title": "Pool resurfacing", "code": "P-1001"}, "unread_count": 0}]})");
            return Answer::rawJson(R"({"data": [
                {"id": "c1", "type": "internal", "other_user": {"id": "2", "name": "Bruno Dias"}, "unread_count": 3,
                 "latest_message": {"id": "m2", "conversation_id": "c1", "content": "See you at 8",
                   "created_at": "2026-05-04T10:00:00Z"}},
                {"id": "g1", "type": "group", "name": "Install crew", "unread_count": 0},
                {"id": "j1", "type": "project", "project_id": "p1",
                 "project": {"id": "p1", "title": "Pool resurfacing", "code": "P-1001"}, "unread_count": 0}]})");
        });
        backend.on("GET", "/api/v1/conversations/c1/messages",
                   Answer::rawJson(R"({"data": [{"id": "m1", "conversation_id": "c1", "content": "Morning",
                       "sender_user_id": "2", "created_at": "2026-05-04T09:00:00Z"},
                     {"id": "m2", "conversation_id": "c1", "content": "See you at 8", "sender_user_id": "2",
                       "created_at": "2026-05-04T10:00:00Z"}]})"));
        store->values = {{QStringLiteral("auth_token"), QStringLiteral("t")}};
        container = std::make_unique<state::ProviderContainer>();
        (void)container->read(authProvider);
        ASSERT_TRUE(waitUntil(
            [this] { return container->read(authProvider).status == AuthStatus::authenticated; }, 5000));
    }
    void TearDown() override {
        page.reset();
        if (container) container->dispose();
        AuthSession::instance().setAuth(AuthState{});
        setBackendBaseUrl(std::nullopt);
        PendingMessageStore::clear();
    }
    void shoot(const QString& name) {
        const QString dir = qEnvironmentVariable("HM_SCREENSHOT_DIR");
        if (dir.isEmpty() || !page) return;
        QDir().mkpath(dir);
        QTest::qWait(150);
        page->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    FakeBackend backend;
    std::shared_ptr<InMemorySecureStoreForTests> store = std::make_shared<InMemorySecureStoreForTests>();
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<QWidget> page;
};

}  // namespace hm::test
