#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "core/network/json_value.h"

namespace hm {

// Raises the e-mail verification prompt when the backend refuses a request because the user's e-mail is
// not verified, and lets the error snack bar drop the same message shown right after.
class EmailUnverifiedManager {
public:
    using Listener = std::function<void(const std::optional<QString>& message)>;

    // True when `body` is an e-mail-unverified answer (then the prompt was raised).
    static bool handle(const Json& body);
    // True when `message` repeats the prompt shown less than 10 s ago.
    static bool justShown(const QString& message);

    static void setOnEmailUnverified(Listener listener);
    static const std::optional<QString>& lastUnverifiedMessage();
    static const std::optional<QDateTime>& lastUnverifiedAt();

    static void resetForTesting();
};

}  // namespace hm
