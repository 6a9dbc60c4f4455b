#pragma once

#include <QString>

namespace hm {

// The error-level log entry point. Release builds keep error details out of every output, so it writes
// nothing; callers still state what failed, so a diagnostic build can route it somewhere.
class AppLogger {
public:
    static void e(const QString& message, const QString& tag = {}) {
        Q_UNUSED(message)
        Q_UNUSED(tag)
    }
};

}  // namespace hm
