#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>

namespace hm {

// A failure of the platform's key store; the text is the store's own description.
class SecureStoreError : public std::runtime_error {
public:
    explicit SecureStoreError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The platform's secure credential store as SecureStorageService sees it. Each operation throws
// SecureStoreError on failure; reading a key the store does not hold answers none.
class SecureStoreBackend {
public:
    virtual ~SecureStoreBackend() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    virtual QCoro::Task<void> remove(QString key) = 0;
};

}  // namespace hm
