#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "core/services/keychain_secure_store.h"
#include "core/services/secure_storage_service.h"
#include "support/in_memory_secure_store_for_tests.h"

namespace hm::test {
namespace {

std::optional<QString> readKey(const QString& key) {
    return QCoro::waitFor(SecureStorageService::instance().read(key));
}

struct StoreFixture {
    std::shared_ptr<InMemorySecureStoreForTests> platform = std::make_shared<InMemorySecureStoreForTests>();
    SecureStorageService& service = SecureStorageService::instance();
    StoreFixture() {
        service.resetForTesting();
        service.setBackend(platform);
    }
    ~StoreFixture() { service.resetForTesting(); }
};

TEST(SecureStorageServiceTest, KeyStoreFailureSwitchesToMemoryForGood) {
    StoreFixture f;
    f.platform->failWith = QStringLiteral("OSStatus -34018: missing entitlement");
    QCoro::waitFor(f.service.write(QStringLiteral("auth_token"), QStringLiteral("t1")));
    EXPECT_TRUE(f.service.memoryFallbackOnly());
    f.platform->failWith.reset();
    f.platform->calls.clear();
    EXPECT_EQ(readKey(QStringLiteral("auth_token")), QStringLiteral("t1"));
    QCoro::waitFor(f.service.remove(QStringLiteral("auth_token")));
    EXPECT_FALSE(readKey(QStringLiteral("auth_token")));
    EXPECT_TRUE(f.platform->calls.isEmpty());
}

TEST(SecureStorageServiceTest, OtherFailuresAndAbsentKeys) {
    StoreFixture f;
    QCoro::waitFor(f.service.write(QStringLiteral("user_id"), QStringLiteral("7")));
    f.platform->failWith = QStringLiteral("The name org.freedesktop.secrets was not provided");
    // A read failure that is not a key-store failure answers none even though memory holds the value.
    EXPECT_FALSE(readKey(QStringLiteral("user_id")));
    EXPECT_FALSE(f.service.memoryFallbackOnly());
    // A failing write reaches the caller; deleting never fails.
    bool threw = false;
    auto attempt = [&]() -> QCoro::Task<void> {
        try {
            co_await f.service.write(QStringLiteral("user_id"), QStringLiteral("8"));
        } catch (const StoreError&) {
            threw = true;
        }
    };
    QCoro::waitFor(attempt());
    EXPECT_TRUE(threw);
    QCoro::waitFor(f.service.remove(QStringLiteral("user_id")));
    f.platform->failWith.reset();
    EXPECT_FALSE(readKey(QStringLiteral("never_written")));
}

// Runs against the real Secret Service when one answers (the test script starts one); skipped otherwise.
TEST(SecureStorageServiceTest, RealKeyStoreRoundTrip) {
    if (!KeychainSecureStore::isAvailable()) GTEST_SKIP() << "no Secret Service in this session";
    SecureStorageService& service = SecureStorageService::instance();
    service.resetForTesting();
    service.setBackend(std::make_shared<KeychainSecureStore>(QStringLiteral("Hollowmere tests")));
    QCoro::waitFor(service.write(QStringLiteral("auth_token"), QStringLiteral("real-secret")));
    service.resetForTesting();  // forget the memory copy: the value must come from the key store
    EXPECT_EQ(readKey(QStringLiteral("auth_token")), QStringLiteral("real-secret"));
    QCoro::waitFor(service.remove(QStringLiteral("auth_token")));
    service.resetForTesting();
    EXPECT_FALSE(readKey(QStringLiteral("auth_token")));
}

}  // namespace
}  // namespace hm::test
