#include "core/network/email_unverified_manager.h"

#include "core/time/clock.h"

namespace hm {
namespace {

struct State {
    std::optional<QString> message;
    std::optional<QDateTime> at;
    EmailUnverifiedManager::Listener listener;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool EmailUnverifiedManager::handle(const Json& body) {
    if (!body.is_object()) return false;
    const auto code = body.find("code");
    if (code == body.end() || !code->is_string() || code->get<std::string>() != "email_unverified")
        return false;
    const auto message = body.find("message");
    State& s = state();
    s.message = message != body.end() && message->is_string()
                    ? std::optional<QString>(QString::fromStdString(message->get<std::string>()))
                    : std::nullopt;
    s.at = Clock::instance().now();
    if (s.listener) s.listener(s.message);
    return true;
}

bool EmailUnverifiedManager::justShown(const QString& message) {
    const State& s = state();
    if (!s.message || s.message->isEmpty() || !s.at) return false;
    if (s.at->msecsTo(Clock::instance().now()) >= 10000) return false;
    return message.contains(*s.message);
}

void EmailUnverifiedManager::setOnEmailUnverified(Listener listener) {
    state().listener = std::move(listener);
}

const std::optional<QString>& EmailUnverifiedManager::lastUnverifiedMessage() {
    return state().message;
}

const std::optional<QDateTime>& EmailUnverifiedManager::lastUnverifiedAt() {
    return state().at;
}

void EmailUnverifiedManager::resetForTesting() {
    state() = State{};
}

}  // namespace hm
