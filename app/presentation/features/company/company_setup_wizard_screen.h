#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/notifier_provider.h"
#include "data/datasources/company_datasource.h"
#include "data/json/json_fwd.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace hm {

class AppFormField;
class AuthNotifier;
class PortalSubdomainCheck;

namespace state {
class ProviderContainer;
}

// "/company/setup": opens a company with three answers (name, city, state), then offers the details that
// can wait (logo and trade name, address, contact, client-portal address) and a review before saving them.
// An additional company becomes the current one; the signed-in user is reloaded, and the wizard moves on
// to the tour, the given return location or Today.
class CompanySetupWizardScreen : public QWidget {
    Q_OBJECT
public:
    enum class Step { quickStart, created, basics, address, contact, portal, review };

    // The optional details as the user typed them; empty means not given.
    struct Details {
        QString tradeName;
        QString zipCode;
        QString address;
        QString city;
        QString state;
        QString phone;
        QString email;
        QString subdomain;
    };

    CompanySetupWizardScreen(state::ProviderContainer& container, std::optional<QString> next,
                             bool isAdditional, std::function<void(const QString&)> go,
                             const state::NotifierProvider<AuthNotifier>* auth = nullptr,
                             QWidget* parent = nullptr);
    ~CompanySetupWizardScreen() override;

    Step step() const { return step_; }
    bool isBusy() const { return busy_; }
    const std::optional<QString>& companyId() const { return companyId_; }
    PortalSubdomainCheck* subdomainCheck() const { return subdomainCheck_; }

    void setQuickStart(const QString& name, const QString& city, const QString& state);
    void setDetails(const Details& details);
    Details details() const;
    void setLogo(std::optional<CompanyImage> logo) { logo_ = std::move(logo); }

    // Creates the company from the quick start; false (with the reason shown) when a field is missing or
    // the backend refuses.
    QCoro::Task<bool> createCompany();
    // Saves the optional details, then finishes.
    QCoro::Task<void> saveDetails();
    // Ends the wizard for a company that exists: switch (additional), reload the user, record the sign-up,
    // move on.
    QCoro::Task<void> finish();
    // Asks before leaving; leaving after the company exists finishes as the last step would.
    QCoro::Task<void> requestExit();
    void goToStep(Step step);

    // The creation request: the three answers and where the sign-up came from.
    static Json creationBody(const QString& name, const QString& city, const QString& state);
    // The update request: only what was given.
    static Json detailsBody(const Details& details);
    // Where the wizard leaves to: a return location inside the app when given, else Today when the tour
    // was done on this device, else the tour.
    static QString destinationAfterSetup(const std::optional<QString>& next, bool tourDone);

private:
    QWidget* buildQuickStart();
    QWidget* buildCreated();
    QWidget* buildBasics();
    QWidget* buildAddress();
    QWidget* buildContact();
    QWidget* buildPortal();
    QWidget* buildReview();
    QWidget* stepPage(const QString& title, const QString& subtitle, QWidget* body, Step back, Step forward);
    void refreshSubdomainStatus();
    void refreshReview();
    QCoro::Task<void> fillFromCep(QString cep);
    QCoro::Task<void> pickLogo();

    state::ProviderContainer& container_;
    std::optional<QString> next_;
    bool isAdditional_;
    std::function<void(const QString&)> go_;
    const state::NotifierProvider<AuthNotifier>& auth_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    Step step_ = Step::quickStart;
    bool busy_ = false;
    bool finished_ = false;
    std::optional<QString> companyId_;
    std::optional<CompanyImage> logo_;
    QString lastCep_;

    QStackedWidget* pages_ = nullptr;
    QPushButton* exit_ = nullptr;
    AppFormField* name_ = nullptr;
    AppFormField* city_ = nullptr;
    AppFormField* state_ = nullptr;
    AppFormField* tradeName_ = nullptr;
    QPushButton* logoButton_ = nullptr;
    AppFormField* zipCode_ = nullptr;
    AppFormField* address_ = nullptr;
    AppFormField* addressCity_ = nullptr;
    AppFormField* addressState_ = nullptr;
    AppFormField* phone_ = nullptr;
    AppFormField* email_ = nullptr;
    AppFormField* subdomain_ = nullptr;
    QLabel* subdomainStatus_ = nullptr;
    QWidget* suggestions_ = nullptr;
    QLabel* reviewText_ = nullptr;
    PortalSubdomainCheck* subdomainCheck_ = nullptr;
};

}  // namespace hm
