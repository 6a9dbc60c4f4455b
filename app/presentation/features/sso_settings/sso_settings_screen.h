#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/datasources/sso_api.h"
#include "data/json/json_fwd.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace hm {

class ApiClient;
class AppDropdownField;
class AppFormField;
class ToggleSwitch;

namespace state {
class ProviderContainer;
}

// Company sign-in set-up for an administrator: the values to enter at the identity provider, the e-mail
// domain and its verification, the provider's metadata, switching company sign-in on, requiring it, and
// the role of people it creates. Every change is one request; each answer is the whole connection again.
class SsoSettingsScreen : public QWidget {
    Q_OBJECT
public:
    // Without `api` the run's shared backend client is used.
    SsoSettingsScreen(state::ProviderContainer& container, std::function<void()> onBack,
                      std::shared_ptr<ApiClient> api = nullptr, QWidget* parent = nullptr);
    ~SsoSettingsScreen() override;

    bool isLoading() const { return loading_; }
    bool isBusy() const { return busy_; }
    bool hasLoadError() const { return loadError_; }
    const std::optional<SsoConnectionView>& connection() const { return connection_; }
    std::optional<QString> chosenRole() const { return chosenRole_; }
    AppFormField* field(const QString& id) const;
    QPushButton* button(const QString& key) const;
    ToggleSwitch* enabledSwitch() const { return enabled_; }
    ToggleSwitch* requireSwitch() const { return require_; }
    AppDropdownField* roleField() const { return role_; }
    QWidget* dnsSection() const { return dnsSection_; }
    QLabel* statusLine() const { return status_; }
    QList<QPushButton*> copyButtons() const;

    QCoro::Task<void> load();
    void chooseRole(const QString& role);

private:
    void buildLoaded(QWidget* page);
    void apply(const SsoConnectionView& connection);
    void refresh();
    bool canTurnOn() const;
    // The API lives in the running action's frame for as long as the request runs.
    using Action = std::function<QCoro::Task<SsoConnectionView>(const SsoApi&)>;
    QCoro::Task<void> run(Action action);
    void save(Json changes);
    void verify(Json body);

    std::shared_ptr<ApiClient> api_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::optional<SsoConnectionView> connection_;
    std::optional<QString> chosenRole_;
    bool loading_ = true;
    bool busy_ = false;
    bool loadError_ = false;

    QStackedWidget* views_ = nullptr;
    QLabel* companyName_ = nullptr;
    QHash<QString, AppFormField*> fields_;
    QHash<QString, QPushButton*> buttons_;
    struct CopyRow {
        QLabel* label = nullptr;
        QLabel* value = nullptr;
        QPushButton* copy = nullptr;
    };
    CopyRow acs_, entity_, metadata_, login_, dns_;
    QWidget* copyRow(const QString& label, CopyRow& out, QWidget* parent);
    QLabel* status_ = nullptr;
    QWidget* dnsSection_ = nullptr;
    QLabel* certificate_ = nullptr;
    ToggleSwitch* enabled_ = nullptr;
    ToggleSwitch* require_ = nullptr;
    AppDropdownField* role_ = nullptr;
};

// Opens the company sign-in set-up as a page of its own over `context` (the settings hub's entry).
void openSsoSettings(QWidget* context, state::ProviderContainer& container);

}  // namespace hm
