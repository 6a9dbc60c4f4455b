#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

#include "core/storage/store_error.h"

namespace hm {

// The platform's secure credential store as SecureStorageService sees it. Each operation throws
// StoreError (with the store's own text) on failure; reading a key the store does not hold answers none.
class SecureStoreBackend {
public:
    virtual ~SecureStoreBackend() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    virtual QCoro::Task<void> remove(QString key) = 0;
};

}  // namespace hm
