#include "support/in_memory_secure_store_for_tests.h"

namespace hm::test {

QCoro::Task<std::optional<QString>> InMemorySecureStoreForTests::read(QString key) {
    calls.append(QStringLiteral("read:") + key);
    if (failWith) throw SecureStoreError(*failWith);
    if (!values.contains(key)) co_return std::nullopt;
    co_return values.value(key);
}

QCoro::Task<void> InMemorySecureStoreForTests::write(QString key, QString value) {
    calls.append(QStringLiteral("write:") + key);
    if (failWith) throw SecureStoreError(*failWith);
    values.insert(key, value);
    co_return;
}

QCoro::Task<void> InMemorySecureStoreForTests::remove(QString key) {
    calls.append(QStringLiteral("remove:") + key);
    if (failWith) throw SecureStoreError(*failWith);
    values.remove(key);
    co_return;
}

}  // namespace hm::test
