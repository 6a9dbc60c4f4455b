#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace hm {

// Sign-in callbacks arrive as links anybody can craft. The app only accepts one it asked for: starting a
// sign-in or a "view as" registers a fresh random state value, and the callback must hand that value back,
// once.
class AuthCallbackGate {
public:
    enum class Kind { signIn, socialSignIn, viewAs, companySignIn };

    static AuthCallbackGate& instance();

    // Registers a pending callback and returns the state value to send along with the request.
    QString begin(Kind kind);
    // The kind of the pending callback with this state value, consuming it; none for unknown or used values.
    std::optional<Kind> take(const QString& state);
    bool isPending(const QString& state) const { return !state.isEmpty() && pending_.contains(state); }
    bool isWaiting() const { return !pending_.isEmpty(); }
    void clear() { pending_.clear(); }

private:
    QHash<QString, Kind> pending_;
};

}  // namespace hm
