#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/network/http_response.h"
#include "data/models/auth_company.h"

class QVBoxLayout;

namespace hm {

struct UserSettings;
namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// How the system may reach the signed-in user: the master switch, push and e-mail, and per notification
// group whether it comes by push and by e-mail. Each change goes to the backend at once and the screen shows
// the settings the backend kept.
class NotificationSettingsScreen : public QWidget {
public:
    struct Hooks {
        // The signed-in user's company; none while unknown (the company row then shows).
        std::function<std::optional<AuthCompany>()> company{};
        std::function<void(const QString& route)> push{};
        // POST "/auth/test-push"; the application's ApiClient when not given.
        std::function<QCoro::Task<HttpResponse>()> sendTestPush{};
    };

    NotificationSettingsScreen(state::ProviderContainer& container, Hooks hooks, QWidget* parent = nullptr);
    ~NotificationSettingsScreen() override;

    // The eight groups in the order they are shown.
    static const QStringList& groupKeys();

private:
    void render();
    void addDelivery(const UserSettings& settings);
    void addGroups(const UserSettings& settings);

    state::ProviderContainer& container_;
    Hooks hooks_;
    QVBoxLayout* body_;
    std::unique_ptr<state::ProviderSubscription> settingsWatch_;
};

}  // namespace hm
