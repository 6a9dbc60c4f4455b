#pragma once

#include <QString>
#include <stdexcept>

namespace hm {

// A condition of the offline engine that callers may react to; the message is a fixed code such as
// "offline_dependency_pending" or "offline_protocol_missing".
class OfflineStateError : public std::runtime_error {
public:
    explicit OfflineStateError(const QString& code) : std::runtime_error(code.toStdString()), code_(code) {}
    const QString& code() const { return code_; }

private:
    QString code_;
};

}  // namespace hm
