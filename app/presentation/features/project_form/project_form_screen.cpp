#include "presentation/features/project_form/project_form_screen.h"
#include "data/datasources/crm_datasource.h"
#include "presentation/features/project_files/project_staged_files.h"
#include "presentation/features/project_files/staged_files_upload.h"
#include "presentation/shared/shortcuts/shortcut_bindings.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/log/debug_console.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/utils/project_facility_preference_cache.h"
#include "data/repositories/crm_repository.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/crm/clients_state.h"
#include "data/state/crm/projects_state.h"
#include "data/state/service/facilities_state.h"
#include "data/state/team/team_members_state.h"
#include "presentation/common/actions/save_button_bar.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/forms/app_form_field.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/selectors/client_selector_field.h"
#include "presentation/common/selectors/geocoding_address_lookup.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/project_form/project_next_steps.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

namespace {

using L = AppLocalizations;

constexpr int kMaxWidth = 1100;

}  // namespace

void ProjectFormServices::fillDefaults(state::ProviderContainer& container) {
    const AccountNavigation shell = AccountNavigation::shell();
    if (!navigation.push) navigation.push = shell.push;
    if (!navigation.close) navigation.close = shell.close;
    if (!navigation.go) navigation.go = shell.go;
    if (!navigation.canPop) navigation.canPop = shell.canPop;
    if (!replace)
        replace = [](const QString& location) {
            if (shellTargetRouter().replace) shellTargetRouter().replace(location);
        };
    if (!currentUser) currentUser = [&container] { return container.read(authProvider).user; };
    if (!now) now = [] { return QDateTime::currentDateTime(); };
    if (!addressLookup.suggestions) addressLookup = geocodingAddressLookup(container);
    if (!deadline.company) {
        const auto user = currentUser;
        deadline.company = [user]() -> std::optional<AuthCompany> {
            const std::optional<AuthUser> signedIn = user();
            return signedIn ? signedIn->company : std::nullopt;
        };
    }
    deadline.fillDefaults(container);
    if (!editDefaultDeadline) editDefaultDeadline = &DefaultDeadlineDialog::show;
    if (!nextSteps) nextSteps = &ProjectNextSteps::ask;
    if (!confirmDiscard) confirmDiscard = &ProjectNextSteps::confirmDiscardNewJob;
}

ProjectFormScreen::ProjectFormScreen(state::ProviderContainer& container, ProjectFormInputs inputs,
                                     ProjectFormServices services, QWidget* parent)
    : QWidget(parent), container_(container), inputs_(std::move(inputs)), services_(std::move(services)) {
    setObjectName(QStringLiteral("ProjectFormScreen"));
    staged_ = new ProjectStagedFiles(this);
    services_.fillDefaults(container_);
    values_ = ProjectFormValues::start(inputs_.project ? &*inputs_.project : nullptr, inputs_.clientId);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(ProjectNextSteps::appBar(isEditing(), canEditDefaultDeadline(), this));
    scroll_ = new QScrollArea;
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* outer = new QWidget;
    auto* outerLayout = new QHBoxLayout(outer);
    outerLayout->setContentsMargins(16, 16, 16, 16);
    cardsHost_ = new QWidget;
    cardsHost_->setMaximumWidth(kMaxWidth);
    cardsLayout_ = new QVBoxLayout(cardsHost_);
    cardsLayout_->setContentsMargins(0, 0, 0, 0);
    cardsLayout_->setSpacing(16);
    outerLayout->addStretch(1);
    outerLayout->addWidget(cardsHost_, 100);
    outerLayout->addStretch(1);
    scroll_->setWidget(outer);
    page->addWidget(scroll_, 1);

    SaveButtonBarOptions bar;
    bar.maxWidth = kMaxWidth;
    bar.onSave = [this] { submit(); };
    saveBar_ = new SaveButtonBar(bar);
    page->addWidget(saveBar_);
    // Saving leaves the form, so "save" and "save and close" are the same action here.
    auto saveFromKeys = [this] {
        if (!saving_) submit();
    };
    new FormShortcutsWrapper(this, {saveFromKeys, saveFromKeys});
    setSaving(false);

    // Members for the manager and salesperson pickers.
    const std::optional<AuthUser> user = services_.currentUser();
    if (user && user->company) {
        [](QPointer<ProjectFormScreen> self, state::ProviderContainer* container,
           QString companyId) -> QCoro::Task<void> {
            QList<TeamMember> members;
            try {
                auto load = state::loadedValue(*container, teamMembersProvider(companyId));
                members = co_await std::move(load);
            } catch (const std::exception& error) {
                debugPrint(QStringLiteral("Failed to load team members: ") + QString::fromUtf8(error.what()));
                co_return;
            }
            if (!self) co_return;
            self->members_ = members;
            self->rebuild();
        }(QPointer<ProjectFormScreen>(this), &container_, user->company->id);
    }
    facilitiesWatch_ = std::make_unique<state::ProviderSubscription>(
        container_.listen(facilitiesListProvider(FacilitiesFilter{true}), [this](const auto&) {
            readTexts();
            rebuild();
        }));
    rebuild();
}

ProjectFormScreen::~ProjectFormScreen() = default;

std::optional<AuthCompany> ProjectFormScreen::company() const {
    const std::optional<AuthUser> user = services_.currentUser ? services_.currentUser() : std::nullopt;
    return user ? user->company : std::nullopt;
}

bool ProjectFormScreen::canEditDefaultDeadline() const {
    const std::optional<AuthCompany> current = company();
    return current && current->canEditCompany();
}

bool ProjectFormScreen::clientOptional() const {
    return inputs_.accountId.has_value() || (!values_.selectedClientId && values_.selectedAccount);
}

void ProjectFormScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (started_) return;
    QTimer::singleShot(0, this, [this] { start(); });
}

void ProjectFormScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = std::min(width(), kMaxWidth + 32) >= 900;
    if (wide != wide_) {
        wide_ = wide;
        rebuild();
    }
}

QCoro::Task<void> ProjectFormScreen::start() {
    if (started_) co_return;
    started_ = true;
    if (!isEditing()) {
        if (!values_.deadline) {
            const std::optional<AuthCompany> current = company();
            values_.applyDefaultDeadline(current ? current->defaultProjectDeadlineDays : std::nullopt,
                                         services_.now(), false);
        }
        const std::optional<AuthUser> user = services_.currentUser();
        values_.applyDefaultAssignedUser(user ? std::optional<QString>(user->id) : std::nullopt);
        rebuild();
    }
    if (values_.selectedClientId) {
        co_await loadPreselectedClient();
    } else if (!isEditing() && !inputs_.accountId) {
        co_await singleClientShortcut();
    } else {
        std::optional<QString> account = inputs_.accountId;
        if (!account && inputs_.project) account = inputs_.project->billToAccountId;
        if (account && !account->isEmpty()) co_await loadAccount(*account);
    }
}

QCoro::Task<void> ProjectFormScreen::singleClientShortcut() {
    QPointer<ProjectFormScreen> self(this);
    std::shared_ptr<CrmRepository> repository = container_.read(crmRepositoryProvider());
    QList<Client> clients;
    try {
        clients = co_await repository->getClients(2, std::nullopt, false);
    } catch (...) {
        clients.clear();
    }
    if (!self || clients.size() != 1 || values_.selectedClientId || values_.selectedAccount) co_return;
    selectClient(clients.first());
}

QCoro::Task<void> ProjectFormScreen::loadPreselectedClient() {
    const state::AsyncValue<QList<Client>> listed = container_.read(clientsProvider);
    if (const QList<Client>* clients = listed.valueOrNull()) {
        for (const Client& client : *clients)
            if (client.id == *values_.selectedClientId) {
                selectClient(client);
                break;
            }
    }
    if (values_.selectedClient || !values_.selectedClientId) co_return;
    QPointer<ProjectFormScreen> self(this);
    std::shared_ptr<CrmRepository> repository = container_.read(crmRepositoryProvider());
    const QString id = *values_.selectedClientId;
    try {
        const Client client = co_await repository->getClient(id);
        if (self) selectClient(client);
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Failed to load pre-selected client: ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<void> ProjectFormScreen::loadAccount(QString id) {
    QPointer<ProjectFormScreen> self(this);
    std::shared_ptr<CrmRepository> repository = container_.read(crmRepositoryProvider());
    try {
        const Account account = co_await repository->getAccount(id);
        if (!self) co_return;
        values_.applyLoadedAccount(account, isEditing());
        rebuild();
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("Failed to load account: ") + QString::fromUtf8(error.what()));
    }
}

void ProjectFormScreen::selectClient(const std::optional<Client>& client) {
    readTexts();
    const std::optional<QString> account = values_.applyClient(client, isEditing(), inputs_.accountId);
    writeTexts();
    rebuild();
    afterClientApplied(account);
}

void ProjectFormScreen::afterClientApplied(const std::optional<QString>& accountToLoad) {
    if (accountToLoad) loadAccount(*accountToLoad);
}

void ProjectFormScreen::selectAccount(const Account& account) {
    readTexts();
    values_.applyChosenAccount(account, isEditing());
    rebuild();
}

void ProjectFormScreen::selectFacility(const std::optional<QString>& facilityId) {
    readTexts();
    values_.facilityId = facilityId;
    facilityTouched_ = true;
    rebuild();
}

// Runs once after the facilities first arrive on a new job: the facility last used on this device, else
// the oldest one. A choice the user made meanwhile is kept.
void ProjectFormScreen::applyDefaultFacility() {
    if (isEditing() || facilityTouched_ || values_.facilityId) return;
    const state::AsyncValue<QList<Facility>> listed =
        container_.read(facilitiesListProvider(FacilitiesFilter{true}));
    const QList<Facility>* facilities = listed.valueOrNull();
    if (!facilities) return;
    std::vector<FacilityOption> options;
    for (const Facility& facility : *facilities) options.push_back({facility.id, facility.createdAt});
    const std::optional<QString> chosen = ProjectFacilityPreferenceCache::resolveDefaultFacilityId(options);
    if (!chosen) return;
    selectFacility(chosen);
}

void ProjectFormScreen::selectTypes(const std::vector<ProjectType>& types) {
    values_.selectedProjectTypes = types;
    if (!types.empty() && typesError_) {
        typesError_.reset();
        types_->setErrorText(std::nullopt);
    }
}

void ProjectFormScreen::setCustomTypeName(const std::optional<QString>& name) {
    values_.customTypeName = name;
    if (name && !name->isEmpty() && typesError_) {
        typesError_.reset();
        types_->setErrorText(std::nullopt);
    }
}

void ProjectFormScreen::setBillToType(const QString& type) {
    values_.billToType = type;
    rebuild();
}

void ProjectFormScreen::setDeadline(const std::optional<QDateTime>& deadline) {
    values_.deadline = deadline;
    rebuild();
}

void ProjectFormScreen::onAddressSelected(const AddressDetails& details) {
    readTexts();
    values_.applyAddressDetails(details);
    writeTexts();
}

QCoro::Task<void> ProjectFormScreen::configureDefaultDeadline() {
    // The company's default is a company setting: without the right to edit the company it stays as it is.
    if (!canEditDefaultDeadline()) co_return;
    QPointer<ProjectFormScreen> self(this);
    const auto edit = services_.editDefaultDeadline;
    const std::optional<bool> saved = co_await edit(this, services_.deadline);
    if (!self || !saved.value_or(false) || isEditing()) co_return;
    const std::optional<AuthCompany> current = company();
    values_.applyDefaultDeadline(current ? current->defaultProjectDeadlineDays : std::nullopt,
                                 services_.now(), true);
    rebuild();
}

void ProjectFormScreen::setSaving(bool saving) {
    saving_ = saving;
    saveBar_->button()->setEnabled(!saving);
    if (saveBar_->loader()) saveBar_->loader()->setVisible(saving);
}

ProjectFormValues ProjectFormScreen::currentValues() const {
    ProjectFormValues v = values_;
    if (title_) v.title = title_->text();
    if (description_) v.description = description_->text();
    if (notes_) v.internalNotes = notes_->text();
    if (code_) v.code = code_->text();
    if (purchaseOrder_) v.purchaseOrder = purchaseOrder_->text();
    if (street_) v.address = street_->lineEdit()->text();
    if (line2_) v.addressLine2 = line2_->text();
    if (city_) v.city = city_->text();
    if (state_) v.state = state_->text();
    if (zip_) v.zipCode = zip_->text();
    return v;
}

void ProjectFormScreen::readTexts() {
    const ProjectFormValues read = currentValues();
    values_.title = read.title;
    values_.description = read.description;
    values_.internalNotes = read.internalNotes;
    values_.code = read.code;
    values_.purchaseOrder = read.purchaseOrder;
    values_.address = read.address;
    values_.addressLine2 = read.addressLine2;
    values_.city = read.city;
    values_.state = read.state;
    values_.zipCode = read.zipCode;
}

void ProjectFormScreen::writeTexts() {
    if (street_) {
        const QSignalBlocker block(street_->lineEdit());
        street_->lineEdit()->setText(values_.address);
    }
    if (line2_) line2_->setText(values_.addressLine2);
    if (city_) city_->setText(values_.city);
    if (state_) state_->setText(values_.state);
    if (zip_) zip_->setText(values_.zipCode);
}

// ---- save

QCoro::Task<void> ProjectFormScreen::submit() {
    if (saving_) co_return;
    readTexts();
    if (!isEditing() && createdProject_) {
        co_await showNextSteps(*createdProject_);
        co_return;
    }
    if (!values_.selectedClientId && !values_.selectedAccount) {
        SnackBarHelper::showWarning(this, uiText(&L::pleaseSelectClient, "Please select a client"));
        if (clientSelector_) {
            scroll_->ensureWidgetVisible(clientSelector_);
            clientSelector_->openPicker();
        }
        co_return;
    }
    bool valid = true;
    if (code_) valid = code_->validate() && valid;
    if (purchaseOrder_) valid = purchaseOrder_->validate() && valid;
    if (!valid) co_return;
    const QString other = uiText(&L::accountTypeOther, "Other");
    values_.customTypeName =
        impliedJobType(values_.customTypeName, !values_.selectedProjectTypes.empty(), other, values_.title);
    if (values_.selectedProjectTypes.empty() &&
        (!values_.customTypeName || values_.customTypeName->isEmpty())) {
        typesError_ = uiText(&L::pleaseSelectProjectType, "Pick a job type or type a job name");
        types_->setErrorText(typesError_);
        scroll_->ensureWidgetVisible(typesCard_);
        co_return;
    }
    setSaving(true);
    QPointer<ProjectFormScreen> self(this);
    std::shared_ptr<ProjectsNotifier> projects = container_.notifier(projectsProvider);
    const bool editing = isEditing();
    std::exception_ptr failure;
    std::optional<Project> created;
    try {
        if (editing) {
            const QString id = inputs_.project->id;
            co_await projects->updateProject(id, values_.updateFields(*inputs_.project, other));
        } else {
            created = co_await projects->createProject(values_.createFields(other));
            if (self) createdProject_ = created;
            const bool uploaded = co_await uploadStaged(created->id);
            if (!uploaded && self)
                SnackBarHelper::showError(this,
                                          uiText(&L::projectSavedFilesFailed,
                                                 "Job saved, but the files were not uploaded. Open the job "
                                                 "and attach them again."));
        }
        if (!self) co_return;
        if (values_.facilityId) co_await ProjectFacilityPreferenceCache::setLastFacility(values_.facilityId);
        if (!self) co_return;
        if (editing) {
            const bool uploaded = co_await uploadStaged(inputs_.project->id);
            if (!self) co_return;
            if (!uploaded)
                SnackBarHelper::showError(this,
                                          uiText(&L::projectSavedFilesFailed,
                                                 "Job saved, but the files were not uploaded. Open the job "
                                                 "and attach them again."));
            SnackBarHelper::showSuccess(this, uiText(&L::projectUpdated, "Job updated successfully!"));
            setSaving(false);
            leave(std::any(true));
            co_return;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    setSaving(false);
    if (failure) {
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    if (inputs_.skipNextSteps) {
        SnackBarHelper::showSuccess(this,
                                    uiText(&L::projectCreatedSuccessfully, "Job created successfully!"));
        if (services_.navigation.close) services_.navigation.close(std::any(*created));
        co_return;
    }
    co_await showNextSteps(*created);
}

// The staged files go up once the job exists.
QCoro::Task<bool> ProjectFormScreen::uploadStaged(QString projectId) {
    if (staged_->isEmpty()) co_return true;
    std::shared_ptr<const CrmDataSource> source = container_.read(crmDataSourceProvider());
    QList<StagedFile> files = staged_->localFiles();
    QList<LocalFolder> folders = staged_->localFolders();
    const bool uploaded = co_await uploadStagedFiles(source, projectId, files, folders);
    co_return uploaded;
}

void ProjectFormScreen::leave(const std::any& answer) {
    const AccountNavigation& nav = services_.navigation;
    if (nav.canPop && nav.canPop()) {
        if (nav.close) nav.close(answer);
    } else if (nav.go) {
        nav.go(QStringLiteral("/projects"));
    }
}

QCoro::Task<void> ProjectFormScreen::showNextSteps(Project project) {
    QPointer<ProjectFormScreen> self(this);
    const auto ask = services_.nextSteps;
    const QString choice = co_await ask(this, project);
    if (!self) co_return;
    const AccountNavigation nav = services_.navigation;
    if (choice == u"estimate") {
        if (nav.push) nav.push(QStringLiteral("/quotes/create?projectId=") + project.id);
    } else if (choice == u"view") {
        const QString detail = QStringLiteral("/projects/detail/") + project.id;
        if (nav.canPop && nav.canPop()) {
            if (nav.close) nav.close(std::any(true));
            if (nav.push) nav.push(detail);
        } else if (nav.go) {
            nav.go(detail);
        }
    } else if (choice == u"undo") {
        const auto confirm = services_.confirmDiscard;
        const bool confirmed = co_await confirm(this);
        if (!self) co_return;
        if (!confirmed) {
            co_await showNextSteps(project);
            co_return;
        }
        std::shared_ptr<ProjectsNotifier> projects = container_.notifier(projectsProvider);
        const bool deleted = co_await projects->deleteProject(project.id);
        if (!self || !deleted) co_return;
        createdProject_.reset();
        SnackBarHelper::showSuccess(this, uiText(&L::projectDeletedCorrectAndRetry,
                                                 "Job deleted. Correct your data and create again."));
    } else if (choice == u"another") {
        if (services_.replace) services_.replace(QStringLiteral("/projects/create"));
    } else {
        leave(std::any(true));
    }
}

}  // namespace hm
