#include "core/auth/auth_callback_gate.h"

#include <QRandomGenerator>

namespace hm {

AuthCallbackGate& AuthCallbackGate::instance() {
    static AuthCallbackGate gate;
    return gate;
}

QString AuthCallbackGate::begin(Kind kind) {
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    const QString state =
        QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    pending_.insert(state, kind);
    return state;
}

std::optional<AuthCallbackGate::Kind> AuthCallbackGate::take(const QString& state) {
    if (state.isEmpty()) return std::nullopt;
    const auto it = pending_.constFind(state);
    if (it == pending_.constEnd()) return std::nullopt;
    const Kind kind = it.value();
    pending_.erase(it);
    return kind;
}

}  // namespace hm
