#pragma once

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

#include "core/log/debug_console.h"
#include "core/services/secure_storage_service.h"
#include "core/state/provider_container.h"
#include "data/datasources/datasource_test_support.h"
#include "data/repositories/current_company_id_state.h"
#include "support/fake_backend.h"
#include "support/in_memory_secure_store_for_tests.h"

namespace hm::test {

// The CRM holders talk to the real repositories, so the fake backend stands at the build's backend address.
class CrmStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecureStorageService::instance().setBackend(std::make_shared<InMemorySecureStoreForTests>());
        const QUrl url(QStringLiteral(HM_BACKEND_URL));
        backend = std::make_unique<FakeBackend>(QHostAddress::LocalHost, quint16(url.port()));
        if (!backend->isListening())
            GTEST_SKIP() << "backend port busy: " << backend->errorString().toStdString();
        container = std::make_unique<state::ProviderContainer>();
        container->notifier(currentCompanyIdProvider)->setCompanyId(QStringLiteral("co1"));
    }
    void TearDown() override {
        if (container) container->dispose();
    }

    // Keeps a holder built (as a watching screen would) and waits until it is no longer loading.
    template <class P>
    auto settled(const P& provider) {
        if (!listened_.contains(provider.core().get())) {
            subscriptions_.push_back(std::make_shared<state::ProviderSubscription>(
                container->listen(provider, [](const auto&) {})));
            listened_.insert(provider.core().get());
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !container->read(provider).isLoading(); }, 5000));
        return container->read(provider);
    }
    template <class P>
    void keep(const P& provider) {
        subscriptions_.push_back(
            std::make_shared<state::ProviderSubscription>(container->listen(provider, [](const auto&) {})));
        listened_.insert(provider.core().get());
    }
    // The debug-console lines starting with `prefix` that `action` writes.
    static QStringList loggedLines(const QString& prefix, const std::function<void()>& action) {
        QStringList lines;
        DebugConsole::setSink([&](const QString& line) {
            if (line.startsWith(prefix)) lines << line;
        });
        action();
        DebugConsole::setSink({});
        return lines;
    }
    void switchCompany(const QString& id) { container->notifier(currentCompanyIdProvider)->setCompanyId(id); }

    // The last request to that route (other routes' requests may come later).
    RecordedRequest lastTo(const QByteArray& method, const QString& path) const {
        const QList<RecordedRequest> requests = backend->requestsTo(method, path);
        return requests.isEmpty() ? RecordedRequest() : requests.last();
    }
    int requestCount(const QByteArray& method, const QString& path) const {
        return int(backend->requestsTo(method, path).size());
    }

    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<state::ProviderContainer> container;

private:
    std::vector<std::shared_ptr<state::ProviderSubscription>> subscriptions_;
    QSet<const void*> listened_;
};

// A record of the signed-in company as the backend sends it, with the keys every CRM record reads (the id
// doubles as its name), plus `extra`.
inline QJsonObject record(const QString& id, const QJsonObject& extra = {}) {
    QJsonObject object{{"id", id}, {"company_id", "co1"}, {"name", id}, {"first_name", id}, {"slug", id}};
    for (auto it = extra.begin(); it != extra.end(); ++it) object.insert(it.key(), it.value());
    return object;
}

inline QJsonArray idRecords(const QStringList& ids) {
    QJsonArray records;
    for (const QString& id : ids) records.append(record(id));
    return records;
}

}  // namespace hm::test
