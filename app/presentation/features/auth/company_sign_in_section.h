#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "data/models/sso_connection_view.h"

class QLabel;
class QPushButton;
class QTimer;

namespace hm {

class ApiClient;
class AuthNotifier;

namespace state {
class ProviderContainer;
}

// What the browser brought back to the sign-in route from a company sign-in.
struct CompanySignInReturn {
    QString state;
    QString code;
    QString error;
};

// The company sign-in part of the sign-in screen: asks the backend, for the typed address, whether its
// company signs in through its own identity provider, offers that sign-in, and finishes it when the
// browser comes back with a code for a sign-in this app started.
class CompanySignInSection : public QWidget {
    Q_OBJECT
public:
    // Without `api` the run's shared client is used.
    CompanySignInSection(state::ProviderContainer& container, std::shared_ptr<ApiClient> api,
                         std::shared_ptr<AuthNotifier> notifier, std::function<void()> onSignedIn,
                         QWidget* parent = nullptr);
    ~CompanySignInSection() override;

    // Follows the e-mail field: a discovery 400 ms after the last change of a text that looks like an
    // address; only the answer for the latest text counts.
    void onEmailChanged(const QString& text);
    // False when the company requires its own sign-in for this address and allows no password recovery.
    bool showsPassword() const;
    void setLoading(bool loading);
    const SsoDiscover& discovery() const { return discovery_; }
    QPushButton* button() const { return button_; }
    QLabel* requiredNote() const { return note_; }
    void setDebounceMs(int ms);

    // Acts on a return once: a code is traded only for a pending company sign-in's state value.
    QCoro::Task<void> finish(CompanySignInReturn returned);

signals:
    void discoveryChanged();

private:
    QCoro::Task<void> discover(QString email, int generation);
    void start();
    void refresh();

    std::shared_ptr<ApiClient> api_;
    std::shared_ptr<AuthNotifier> notifier_;
    std::function<void()> onSignedIn_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QTimer* debounce_ = nullptr;
    QString pendingEmail_;
    int generation_ = 0;
    SsoDiscover discovery_;
    bool loading_ = false;
    QPushButton* button_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace hm
