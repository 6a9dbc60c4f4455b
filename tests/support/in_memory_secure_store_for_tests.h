#pragma once

#include <QHash>
#include <QStringList>

#include "core/services/secure_store_backend.h"

namespace hm::test {

// A stand-in for the platform's credential store, for unit tests where no Secret Service runs. It can be
// told to fail the next operations with a given text, and it counts what it was asked.
class InMemorySecureStoreForTests : public hm::SecureStoreBackend {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    QHash<QString, QString> values;
    // When set, every operation throws SecureStoreError with this text.
    std::optional<QString> failWith;
    QStringList calls;  // "read:key", "write:key", "remove:key"
};

}  // namespace hm::test
