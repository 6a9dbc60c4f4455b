#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "data/state/auth/auth_notifier.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// What a sign-in callback link brought, after the router checked that the app is waiting for its state.
struct OAuthCallbackArgs {
    QString state;
    QString token;
    QString error;
    QString redirect;
};

// "/auth/callback": turns the token of a sign-in that finished in the browser into a session and moves on.
// Only a callback for a sign-in or "view as" this app started counts; the link itself cannot ask for "view
// as".
class OAuthCallbackScreen : public QWidget {
    Q_OBJECT
public:
    OAuthCallbackScreen(OAuthCallbackArgs args, state::ProviderContainer& container,
                        std::function<void(const QString&)> go,
                        const state::NotifierProvider<AuthNotifier>& auth = authProvider,
                        QWidget* parent = nullptr);
    ~OAuthCallbackScreen() override;

    bool isProcessing() const { return processing_; }
    QString errorText() const { return error_; }

private:
    QCoro::Task<void> processCallback();
    void showError(const QString& text);

    OAuthCallbackArgs args_;
    state::ProviderContainer& container_;
    const state::NotifierProvider<AuthNotifier>& auth_;
    std::function<void(const QString&)> go_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool processing_ = true;
    QString error_;
    QWidget* content_ = nullptr;
};

}  // namespace hm
