#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace hm {

class SecureStoreBackend;

// The one service over the secure credential store, holding the session's secrets ("auth_token",
// "user_id", "impersonation_admin_token", "impersonation_user_name"). Every value is mirrored in memory;
// after a key-store failure of the platform the memory copy is the only store for the rest of the run.
// Values are never logged: log lines name the key and the store's failure only.
class SecureStorageService {
public:
    static SecureStorageService& instance();

    QCoro::Task<std::optional<QString>> read(QString key);
    // May throw the platform's StoreError (other than a key-store failure).
    QCoro::Task<void> write(QString key, QString value);
    // Never fails.
    QCoro::Task<void> remove(QString key);

    bool memoryFallbackOnly() const { return memoryFallbackOnly_; }
    // Keeps every value in memory only for the rest of the run: the platform store refused a secret the
    // session cannot do without (its user cancelled the store's prompt, or the store never answered), and
    // asking it again would only repeat the prompt.
    void keepInMemoryOnly() { memoryFallbackOnly_ = true; }
    // The failure texts of the key store that switch to memory only.
    static bool isKeychainError(const QString& errorText);

    // The platform store in use (the system's credential store by default).
    void setBackend(std::shared_ptr<SecureStoreBackend> backend);
    // Forgets the memory copy and the fall-back; for tests, which share the one instance.
    void resetForTesting();

private:
    SecureStorageService();
    struct Private;
    std::shared_ptr<Private> d_;
    bool memoryFallbackOnly_ = false;
};

}  // namespace hm
