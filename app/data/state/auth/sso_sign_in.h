#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <optional>

#include "data/datasources/sso_api.h"

namespace hm {

class AuthNotifier;

// Company sign-in through the browser. The return link carries a one-time code that anybody could craft, so
// the app honours a return only when it carries the state value of a company sign-in it started, once.
class SsoSignIn {
public:
    // The start address with a fresh state value added ("state"), or none when the address is not an
    // http or https address (then nothing is registered).
    static std::optional<QUrl> begin(const QString& startUrl);
    // Consumes the state value: true only for a pending company sign-in.
    static bool acceptReturn(const QString& state);
    // Trades the code for a token and signs in with it; any failure passes to the caller.
    static QCoro::Task<void> finish(SsoApi api, AuthNotifier& notifier, QString code);
    // The text of an error key the backend sent back ("replay" and so on).
    static QString errorText(const QString& key);
};

}  // namespace hm
