#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QProcessEnvironment>

#include "core/services/keychain_secure_store.h"
#include "core/storage/store_error.h"
#include "support/child_run.h"

namespace hm::test {
namespace {

// The session bus is chosen once per process, so a desktop without a secret service (or without any
// session bus) is shown to a child run of this program that points at a bus nobody listens on.
constexpr char kChildFlag[] = "HM_KEYRING_MISSING_CHILD";

TEST(KeychainMissingService, TheStoreFailsWithAClearMessageAndNeverHangsOrCrashes) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "runs the child";
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(kChildFlag), QStringLiteral("1"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/hm-bus"));
    const ChildRun child = runChildTests(QStringLiteral("KeychainMissingServiceChild.*"), env, 90000);
    ASSERT_TRUE(child.finished) << qPrintable(child.output);
    EXPECT_FALSE(child.crashed) << qPrintable(child.output);
    EXPECT_EQ(child.exitCode, 0) << qPrintable(child.output);
    EXPECT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(child.output);
}

TEST(KeychainMissingServiceChild, WritesFailReadsFindNothing) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "needs the environment its parent test sets";
    EXPECT_FALSE(KeychainSecureStore::isAvailable());
    KeychainSecureStore store(QStringLiteral("Hollowmere missing-service test"));
    // The failures are caught inside the coroutines: QCoro::waitFor never returns from a task that throws.
    QString failure;
    auto write = [&]() -> QCoro::Task<void> {
        try {
            co_await store.write(QStringLiteral("auth_token"), QStringLiteral("secret"));
        } catch (const StoreError& error) {
            failure = error.message();
        }
    };
    QCoro::waitFor(write());
    EXPECT_TRUE(failure.contains(QStringLiteral("credential store cannot be reached")))
        << qPrintable(failure);
    EXPECT_FALSE(failure.contains(QStringLiteral("secret")));
    std::optional<QString> read;
    bool readFailed = false;
    auto attemptRead = [&]() -> QCoro::Task<void> {
        try {
            read = co_await store.read(QStringLiteral("auth_token"));
        } catch (const StoreError&) {
            readFailed = true;
        }
    };
    QCoro::waitFor(attemptRead());
    EXPECT_TRUE(readFailed);
    EXPECT_FALSE(read.has_value());
}

}  // namespace
}  // namespace hm::test
