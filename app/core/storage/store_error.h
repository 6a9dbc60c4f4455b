#pragma once

#include <QString>
#include <stdexcept>

namespace hm {

// A local store (folder, preferences, box store) that cannot be opened or written.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace hm
