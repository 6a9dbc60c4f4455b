#pragma once

#include "core/services/secure_store_backend.h"

namespace hm {

// The operating system's credential store through qtkeychain: the Credential Manager on Windows, the
// Secret Service on Linux. Entries live under the service name "Hollowmere".
class KeychainSecureStore : public SecureStoreBackend {
public:
    explicit KeychainSecureStore(QString service = QStringLiteral("Hollowmere"));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    // Whether the platform store answers at all (a Secret Service is running); for tests choosing a store.
    static bool isAvailable();

private:
    QString service_;
};

}  // namespace hm
