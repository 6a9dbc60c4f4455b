#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/auth_user.h"
#include "data/models/project/project.h"
#include "data/models/team_member.h"
#include "presentation/common/selectors/address_lookup.h"
#include "presentation/features/accounts/account_navigation.h"
#include "presentation/features/project_form/default_deadline_dialog.h"
#include "presentation/features/project_form/project_form_values.h"
#include "presentation/features/project_form/project_types_field.h"

class QScrollArea;
class QVBoxLayout;

namespace hm {

class ProjectStagedFiles;

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

class AddressAutocompleteField;
class AppFormField;
class ClientSelectorField;
class SaveButtonBar;
struct AddressDetails;

// What opens the job form: a client or account to start from, the job to edit, and whether a create
// answers the caller with the new job instead of offering the next steps.
struct ProjectFormInputs {
    std::optional<QString> clientId{};
    std::optional<QString> accountId{};
    std::optional<Project> project{};
    bool skipNextSteps = false;
};

// What the form needs from outside the state container; everything has a working default.
struct ProjectFormServices {
    AccountNavigation navigation;
    std::function<void(const QString&)> replace;
    std::function<std::optional<AuthUser>()> currentUser;
    std::function<QDateTime()> now;
    AddressLookup addressLookup;
    DefaultDeadlineServices deadline;
    // True after the company default was saved.
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, DefaultDeadlineServices)> editDefaultDeadline;
    // "estimate", "view", "undo", "another" or "list" from the sheet shown after a create.
    std::function<QCoro::Task<QString>(QWidget*, Project)> nextSteps;
    std::function<QCoro::Task<bool>(QWidget*)> confirmDiscard;
    ProjectTypesFieldOptions typeDialogs;  // only the dialog hooks are read

    void fillDefaults(state::ProviderContainer& container);
};

// The one form through which a job is created or edited: who it is for, its types, what and who, priority
// and deadline, where, the people on site, details and the files staged for it.
class ProjectFormScreen : public QWidget {
public:
    ProjectFormScreen(state::ProviderContainer& container, ProjectFormInputs inputs,
                      ProjectFormServices services = {}, QWidget* parent = nullptr);
    ~ProjectFormScreen() override;

    bool isEditing() const { return inputs_.project.has_value(); }
    bool isSaving() const { return saving_; }
    // Set once the user picked a facility or the default one was applied.
    bool facilityTouched() const { return facilityTouched_; }
    void selectFacility(const std::optional<QString>& facilityId);
    // The values with the texts of the fields.
    ProjectFormValues currentValues() const;
    const ProjectFormValues& values() const { return values_; }
    const std::optional<Project>& createdProject() const { return createdProject_; }
    const std::optional<QString>& typesError() const { return typesError_; }
    bool clientOptional() const;
    bool canEditDefaultDeadline() const;

    // What the user does.
    QCoro::Task<void> submit();
    void selectClient(const std::optional<Client>& client);
    void selectAccount(const Account& account);
    void selectTypes(const std::vector<ProjectType>& types);
    void setCustomTypeName(const std::optional<QString>& name);
    void setBillToType(const QString& type);
    void onAddressSelected(const AddressDetails& details);
    QCoro::Task<void> configureDefaultDeadline();
    void setDeadline(const std::optional<QDateTime>& deadline);

    // Start-up: runs once the screen is shown (tests call it directly).
    QCoro::Task<void> start();

    ProjectTypesField* typesField() const { return types_; }
    AppFormField* titleField() const { return title_; }
    AppFormField* descriptionField() const { return description_; }
    AppFormField* internalNotesField() const { return notes_; }
    AppFormField* codeField() const { return code_; }
    AppFormField* purchaseOrderField() const { return purchaseOrder_; }
    AddressAutocompleteField* addressField() const { return street_; }
    AppFormField* addressLine2Field() const { return line2_; }
    QWidget* deadlineSettingsButton() const { return deadlineSettings_; }
    QWidget* filesSlot() const { return filesSlot_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Cards.
    void rebuild();
    QWidget* clientCard();
    QWidget* accountInfoCard();
    QWidget* commissionBanner();
    QWidget* typesCard();
    QWidget* descriptionCard(bool wide);
    QWidget* memberSelector(bool manager);
    QWidget* facilitySelector();
    void applyDefaultFacility();
    QWidget* priorityDeadlineCard();
    QWidget* addressCard(bool wide);
    QWidget* siteContactsCard();
    QWidget* detailsCard();
    QWidget* filesCard();
    void pickAccountContacts();

    void readTexts();
    void writeTexts();
    void setSaving(bool saving);
    QCoro::Task<void> loadAccount(QString id);
    QCoro::Task<void> loadPreselectedClient();
    QCoro::Task<void> singleClientShortcut();
    void afterClientApplied(const std::optional<QString>& accountToLoad);
    QCoro::Task<bool> uploadStaged(QString projectId);
    QCoro::Task<void> showNextSteps(Project project);
    void leave(const std::any& answer);
    std::optional<AuthCompany> company() const;

    state::ProviderContainer& container_;
    ProjectFormInputs inputs_;
    ProjectFormServices services_;
    ProjectFormValues values_;
    bool saving_ = false;
    bool started_ = false;
    bool wide_ = false;
    int notesTab_ = 0;
    bool facilityTouched_ = false;
    std::optional<QString> typesError_;
    std::optional<Project> createdProject_;
    std::optional<QList<TeamMember>> members_;
    std::vector<std::shared_ptr<state::ProviderSubscription>> watches_;
    std::unique_ptr<state::ProviderSubscription> facilitiesWatch_;

    QVBoxLayout* cardsLayout_ = nullptr;
    QWidget* cardsHost_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    ClientSelectorField* clientSelector_ = nullptr;
    QWidget* typesCard_ = nullptr;
    ProjectTypesField* types_ = nullptr;
    AppFormField* title_ = nullptr;
    AppFormField* description_ = nullptr;
    AppFormField* notes_ = nullptr;
    AppFormField* code_ = nullptr;
    AppFormField* purchaseOrder_ = nullptr;
    AddressAutocompleteField* street_ = nullptr;
    AppFormField* line2_ = nullptr;
    AppFormField* city_ = nullptr;
    AppFormField* state_ = nullptr;
    AppFormField* zip_ = nullptr;
    QWidget* deadlineSettings_ = nullptr;
    QWidget* filesSlot_ = nullptr;
    ProjectStagedFiles* staged_ = nullptr;
    SaveButtonBar* saveBar_ = nullptr;
};

}  // namespace hm
