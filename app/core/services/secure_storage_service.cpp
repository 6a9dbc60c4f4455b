#include "core/services/secure_storage_service.h"

#include <QHash>

#include "core/log/app_logger.h"
#include "core/services/keychain_secure_store.h"
#include "core/services/secure_store_backend.h"

namespace hm {

struct SecureStorageService::Private {
    QHash<QString, QString> memory;
    std::shared_ptr<SecureStoreBackend> backend = std::make_shared<KeychainSecureStore>();
};

namespace {

// Names the operation and the key, never a value.
void logFailure(const QString& what, const QString& key, const QString& error) {
    AppLogger::e(QStringLiteral("Secure store %1 of %2 failed: %3").arg(what, key, error),
                 QStringLiteral("SecureStorage"));
}

}  // namespace

SecureStorageService::SecureStorageService() : d_(std::make_shared<Private>()) {}

SecureStorageService& SecureStorageService::instance() {
    static SecureStorageService service;
    return service;
}

bool SecureStorageService::isKeychainError(const QString& errorText) {
    return errorText.contains(u"-34018") || errorText.contains(u"-25308") || errorText.contains(u"-25300");
}

void SecureStorageService::setBackend(std::shared_ptr<SecureStoreBackend> backend) {
    d_->backend = std::move(backend);
}

void SecureStorageService::resetForTesting() {
    d_->memory.clear();
    memoryFallbackOnly_ = false;
}

QCoro::Task<std::optional<QString>> SecureStorageService::read(QString key) {
    // Holds the state across the wait, whatever happens to the caller.
    const std::shared_ptr<Private> d = d_;
    if (memoryFallbackOnly_) {
        if (!d->memory.contains(key)) co_return std::nullopt;
        co_return d->memory.value(key);
    }
    try {
        std::optional<QString> value = co_await d->backend->read(key);
        if (value) d->memory.insert(key, *value);
        co_return value;
    } catch (const SecureStoreError& error) {
        logFailure(QStringLiteral("read"), key, error.text());
        if (!isKeychainError(error.text())) co_return std::nullopt;
        memoryFallbackOnly_ = true;
    }
    if (!d->memory.contains(key)) co_return std::nullopt;
    co_return d->memory.value(key);
}

QCoro::Task<void> SecureStorageService::write(QString key, QString value) {
    const std::shared_ptr<Private> d = d_;
    d->memory.insert(key, value);
    if (memoryFallbackOnly_) co_return;
    try {
        co_await d->backend->write(key, value);
    } catch (const SecureStoreError& error) {
        logFailure(QStringLiteral("write"), key, error.text());
        if (!isKeychainError(error.text())) throw;
        memoryFallbackOnly_ = true;
    }
}

QCoro::Task<void> SecureStorageService::remove(QString key) {
    const std::shared_ptr<Private> d = d_;
    d->memory.remove(key);
    if (memoryFallbackOnly_) co_return;
    try {
        co_await d->backend->remove(key);
    } catch (const SecureStoreError& error) {
        logFailure(QStringLiteral("delete"), key, error.text());
        if (isKeychainError(error.text())) memoryFallbackOnly_ = true;
    }
}

}  // namespace hm
