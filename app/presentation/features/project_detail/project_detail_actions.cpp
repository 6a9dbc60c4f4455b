#include "presentation/features/project_detail/project_detail_actions.h"

#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

#include "core/config/env_config.h"
#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/time/calendar_day.h"
#include "data/json/json.h"
#include "data/models/quotes/order.h"
#include "data/repositories/crm_repository.h"
#include "data/state/billing/billing_state.h"
#include "data/state/crm/client_record_lists_state.h"
#include "data/state/crm/communication_logs_state.h"
#include "data/state/crm/contracts_state.h"
#include "data/state/crm/job_board_state.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/projects_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/calendar_data_state.h"

namespace hm {
namespace {

using L = AppLocalizations;

// "Erro" in Portuguese, "Error" in every other language, then the failure.
QString projectActionErrorText(std::exception_ptr error) {
    const bool portuguese = uiTexts().locale().languageCode == u"pt";
    return (portuguese ? QStringLiteral("Erro") : QStringLiteral("Error")) + QStringLiteral(": ") +
           friendlyErrorMessage(error);
}

void showScopeSuccess(const ProjectActionScope& scope, const QString& message,
                      std::optional<SnackBarAction> action = std::nullopt) {
    if (scope.shown() && scope.hooks.showSuccess)
        scope.hooks.showSuccess(scope.page, message, std::move(action));
}
void showScopeError(const ProjectActionScope& scope, const QString& message) {
    if (scope.shown() && scope.hooks.showError) scope.hooks.showError(scope.page, message);
}
void showScopeApiError(const ProjectActionScope& scope, std::exception_ptr error) {
    if (scope.shown() && scope.hooks.showApiError) scope.hooks.showApiError(scope.page, error);
}
void reloadBundle(const ProjectActionScope& scope) {
    scope.container->invalidate(projectDetailsBundleProvider(scope.projectId));
}

// One patch of the job's fields, then the page reloads it; a failure is the backend's message.
QCoro::Task<> patchAndReload(ProjectActionScope scope, Json fields) {
    try {
        auto call =
            scope.container->notifier(projectsProvider)->patchProject(scope.projectId, std::move(fields));
        co_await std::move(call);
    } catch (...) {
        showScopeApiError(scope, std::current_exception());
        co_return;
    }
    if (!scope.shown()) co_return;
    reloadBundle(scope);
    showScopeSuccess(scope, uiText(&L::changesSavedSuccess, "Changes saved successfully!"));
}

}  // namespace

StageWarningHooks ProjectActionScope::warningHooks() const {
    StageWarningHooks warning;
    const QPointer<QWidget> view = page;
    warning.shown = [view] { return !view.isNull(); };
    warning.push = hooks.push;
    warning.createActivity = hooks.createActivity;
    const ProjectDetailHooks copy = hooks;
    warning.showInfo = [view, copy](const QString& message) {
        if (view && copy.showInfo) copy.showInfo(view, message);
    };
    warning.showApiError = [view, copy](std::exception_ptr error) {
        if (view && copy.showApiError) copy.showApiError(view, error);
    };
    return warning;
}

QString projectDeleteMessage(qint64 reservedPieces) {
    QString message = uiText(&L::confirmDeleteProject,
                             "Are you sure you want to delete this job? The record will be archived.");
    if (reservedPieces >= 1)
        message += uiTexts().reservedPiecesWillBeReleasedWarning(static_cast<int>(reservedPieces));
    return message;
}

ProjectFields duplicateProjectFields(const Project& source, const QString& answer,
                                     const QString& proposedTitle) {
    ProjectFields f;
    if (!source.clientId.isEmpty()) f.clientId = source.clientId;
    for (const ProjectType& type : source.projectTypes) f.projectTypeIds << type.id;
    f.customTypeName = source.customTypeName;
    const bool keepAutomaticTitle = !source.customTitle && answer == proposedTitle;
    if (!answer.isEmpty() && !keepAutomaticTitle) f.title = answer;
    f.description = source.description;
    f.internalNotes = source.internalNotes;
    f.lengthCm = source.lengthCm;
    f.widthCm = source.widthCm;
    f.heightCm = source.heightCm;
    f.thicknessCm = source.thicknessCm;
    f.priority = enumJsonText(source.priority);
    if (source.deadline) f.deadline = calendar_day::civilDate(*source.deadline);
    f.salespersonId = source.salespersonId;
    f.assignedTo = source.assignedTo;
    f.facilityId = source.facilityId;
    f.address = source.address;
    f.addressLine2 = source.addressLine2;
    f.city = source.city;
    f.state = source.state;
    f.zipCode = source.zipCode;
    f.country = source.country;
    f.latitude = source.latitude;
    f.longitude = source.longitude;
    f.placeId = source.placeId;
    f.formattedAddress = source.formattedAddress;
    f.contactName = source.contactName;
    f.contactPhone = source.contactPhone;
    if (!source.siteContacts.empty()) {
        Json contacts = Json::array();
        for (const JsonValue& contact : source.siteContacts) contacts.push_back(contact.get());
        f.siteContacts = contacts;
    }
    f.purchaseOrder = source.purchaseOrder;
    f.billToType = source.billToType;
    f.billToAccountId = source.billToAccountId;
    f.accountId = source.accountId;
    f.pricingTierId = source.pricingTierId;
    if (source.surchargeOverride)
        f.surchargeOverride = *source.surchargeOverride ? QStringLiteral("on") : QStringLiteral("off");
    return f;
}

QString projectShareLink(const QString& projectId) {
    return EnvConfig::webAppUrl() + QStringLiteral("/projects/detail/") +
           QString::fromLatin1(QUrl::toPercentEncoding(projectId));
}

namespace project_actions {

void refreshData(const ProjectActionScope& scope) {
    if (!scope.shown()) return;
    reloadBundle(scope);
    const ProjectActionScope later = scope;
    QMetaObject::invokeMethod(
        scope.page.data(),
        [later] {
            if (!later.shown()) return;
            state::ProviderContainer& c = *later.container;
            const QString& id = later.projectId;
            c.invalidate(projectOrdersProvider(id));
            c.invalidate(projectInvoicesProvider(id));
            c.invalidate(projectPaymentsProvider(id));
            c.invalidate(projectContractListProvider(id));
            c.invalidate(projectEmailLogsProvider(id));
            c.invalidate(projectScheduledActivitiesProvider(id));
        },
        Qt::QueuedConnection);
}

QCoro::Task<> moveToStage(ProjectActionScope scope, QString stageKey,
                          std::optional<StageAutomationOptions> options, std::optional<QString> stageName) {
    if (!AppLocalizations::current()) co_return;
    StageUpdateResult result;
    try {
        auto call = scope.container->notifier(projectsProvider)
                        ->updateProjectStage(scope.projectId, stageKey,
                                             options ? stageMoveOptionsFrom(*options) : StageMoveOptions{});
        result = co_await std::move(call);
    } catch (...) {
        showScopeError(scope,
                       uiTexts().errorMovingProjectReason(friendlyErrorMessage(std::current_exception())));
        co_return;
    }
    refreshData(scope);
    scope.container->invalidate(projectsKanbanProvider);
    scope.container->invalidate(pendingWarningsProvider);
    if (!scope.shown()) co_return;
    if (result.hasResults()) {
        if (scope.hooks.showResults) scope.hooks.showResults(scope.page, result.actionResults);
        co_return;
    }
    showScopeSuccess(scope, uiTexts().projectMovedTo(stageName.value_or(stageKey)));
}

QCoro::Task<> deleteProject(ProjectActionScope scope, qint64 reservedPieces) {
    if (!scope.hooks.confirmSoftDelete) co_return;
    auto ask = scope.hooks.confirmSoftDelete(scope.page, uiText(&L::deleteProject, "Delete Job"),
                                             projectDeleteMessage(reservedPieces));
    const std::optional<bool> confirmed = co_await std::move(ask);
    if (confirmed != true || !scope.shown()) co_return;
    auto call = scope.container->notifier(projectsProvider)->deleteProject(scope.projectId);
    const bool deleted = co_await std::move(call);
    if (!deleted || !scope.shown()) co_return;
    QWidget* host = scope.page->window();
    if (scope.hooks.leave) scope.hooks.leave();
    if (scope.hooks.showSuccess)
        scope.hooks.showSuccess(host, uiText(&L::projectDeleted, "Job deleted!"), {});
}

QCoro::Task<> generateCode(ProjectActionScope scope) {
    try {
        auto call = scope.container->notifier(projectsProvider)->generateProjectCode(scope.projectId);
        co_await std::move(call);
    } catch (...) {
        showScopeError(scope, projectActionErrorText(std::current_exception()));
        co_return;
    }
    if (!scope.shown()) co_return;
    reloadBundle(scope);
    showScopeSuccess(scope, uiText(&L::projectCodeGenerated, "Job code generated"));
}

QCoro::Task<> editCode(ProjectActionScope scope, QString current) {
    if (!scope.hooks.askText) co_return;
    ProjectTextQuestion question{uiText(&L::editProjectCode, "Edit Job Code"),
                                 uiText(&L::projectCode, "Job Code"),
                                 uiText(&L::hintExampleProjectCode, "e.g. P-00001"),
                                 current,
                                 20,
                                 false};
    auto ask = scope.hooks.askText(scope.page, question);
    const std::optional<QString> code = co_await std::move(ask);
    if (!code || code->isEmpty() || *code == current || !scope.shown()) co_return;
    try {
        auto call = scope.container->notifier(projectsProvider)->patchProjectCode(scope.projectId, *code);
        co_await std::move(call);
    } catch (...) {
        showScopeApiError(scope, std::current_exception());
        co_return;
    }
    if (!scope.shown()) co_return;
    reloadBundle(scope);
    showScopeSuccess(scope, uiText(&L::changesSavedSuccess, "Changes saved successfully!"));
}

QCoro::Task<> rename(ProjectActionScope scope, QString current, QString shownTitle) {
    if (!scope.hooks.askText) co_return;
    ProjectTextQuestion question{
        uiText(&L::title, "Title"), uiText(&L::title, "Title"), shownTitle, current, 255, true};
    auto ask = scope.hooks.askText(scope.page, question);
    const std::optional<QString> title = co_await std::move(ask);
    if (!title || *title == current || !scope.shown()) co_return;
    Json fields = Json::object();
    fields["title"] = title->toStdString();
    auto call = patchAndReload(scope, std::move(fields));
    co_await std::move(call);
}

QCoro::Task<> setPriority(ProjectActionScope scope, ProjectPriority current, ProjectPriority chosen) {
    if (chosen == current || !scope.shown()) co_return;
    Json fields = Json::object();
    fields["priority"] = enumJsonText(chosen).toStdString();
    auto call = patchAndReload(scope, std::move(fields));
    co_await std::move(call);
}

QCoro::Task<> updateBillTo(ProjectActionScope scope, Project project, QString type,
                           std::optional<QString> accountId) {
    ProjectFields fields;
    if (!project.clientId.isEmpty()) fields.clientId = project.clientId;
    for (const ProjectType& projectType : project.projectTypes) fields.projectTypeIds << projectType.id;
    fields.billToType = type;
    if (type == u"account") fields.billToAccountId = accountId;
    try {
        auto call = scope.container->notifier(projectsProvider)->updateProject(scope.projectId, fields);
        co_await std::move(call);
    } catch (...) {
        showScopeApiError(scope, std::current_exception());
        co_return;
    }
    showScopeSuccess(scope, uiText(&L::billToChangedChange, "Bill to changed"));
}

QCoro::Task<> printJobHeader(ProjectActionScope scope, std::function<void(bool)> busy) {
    if (busy) busy(true);
    try {
        auto fetch = scope.container->read(crmRepositoryProvider())->exportJobHeaderPdf(scope.projectId);
        const QByteArray bytes = co_await std::move(fetch);
        if (scope.shown() && scope.hooks.printPdf)
            scope.hooks.printPdf(bytes,
                                 QStringLiteral("job-header-") + scope.projectId + QStringLiteral(".pdf"));
    } catch (...) {
        showScopeApiError(scope, std::current_exception());
    }
    if (scope.shown() && busy) busy(false);
}

QCoro::Task<> duplicate(ProjectActionScope scope, Project project, QString proposedTitle) {
    if (!scope.hooks.askDuplicateName) co_return;
    auto ask = scope.hooks.askDuplicateName(scope.page, proposedTitle);
    const std::optional<QString> answer = co_await std::move(ask);
    if (!answer || !scope.shown()) co_return;
    if (scope.hooks.showInfo)
        scope.hooks.showInfo(scope.page, uiText(&L::duplicatingProject, "Duplicating job..."));
    Project created;
    try {
        auto call = scope.container->notifier(projectsProvider)
                        ->createProject(duplicateProjectFields(project, *answer, proposedTitle));
        created = co_await std::move(call);
    } catch (...) {
        showScopeError(scope, projectActionErrorText(std::current_exception()));
        co_return;
    }
    if (!scope.shown() || created.id.isEmpty()) co_return;
    const ProjectDetailHooks hooks = scope.hooks;
    const QString newId = created.id;
    SnackBarAction view{uiText(&L::view, "View"), [hooks, newId] {
                            if (hooks.push)
                                hooks.push(QStringLiteral("/projects/detail/") +
                                           QString::fromLatin1(QUrl::toPercentEncoding(newId)));
                        }};
    showScopeSuccess(scope, uiText(&L::projectDuplicated, "Job duplicated successfully"), view);
}

void copyLink(const ProjectActionScope& scope) {
    if (!scope.shown() || !scope.hooks.copyText) return;
    scope.hooks.copyText(scope.page, projectShareLink(scope.projectId),
                         uiText(&L::linkCopied, "Link copied"));
}

QCoro::Task<> skipRequirement(ProjectActionScope scope, QString reqKey, std::optional<QString> mode) {
    try {
        auto call = scope.container->read(crmRepositoryProvider())
                        ->skipStageRequirement(mode, scope.projectId, reqKey);
        co_await std::move(call);
    } catch (...) {
        showScopeApiError(scope, std::current_exception());
        co_return;
    }
    scope.container->invalidate(projectSummaryProvider(scope.projectId));
    reloadBundle(scope);
    scope.container->invalidate(pendingWarningsProvider);
    showScopeSuccess(scope, uiText(&L::stageRequirementOverridden, "Stage requirement overridden"));
}

QCoro::Task<bool> saveNotes(ProjectActionScope scope, bool internal, QString text) {
    try {
        auto call =
            scope.container->read(crmRepositoryProvider())
                ->updateProjectNotes(internal ? std::nullopt : std::optional<QString>(text), scope.projectId,
                                     internal ? std::optional<QString>(text) : std::nullopt);
        co_await std::move(call);
    } catch (...) {
        showScopeError(scope, friendlyErrorMessage(std::current_exception()));
        co_return false;
    }
    reloadBundle(scope);
    co_return true;
}

void generateInvoice(const ProjectActionScope& scope, const Project& project) {
    std::optional<QString> orderId;
    const auto orders = scope.container->read(projectOrdersProvider(project.id));
    if (const QList<Order>* list = orders.valueOrNull()) {
        for (const Order& order : *list) {
            if (order.status == OrderStatus::cancelled || !order.canCreateInvoice() ||
                !order.activeInvoices().empty())
                continue;
            orderId = order.id;
            break;
        }
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("clientId"),
                       QString::fromLatin1(QUrl::toPercentEncoding(project.clientId)));
    query.addQueryItem(QStringLiteral("projectId"), QString::fromLatin1(QUrl::toPercentEncoding(project.id)));
    if (orderId)
        query.addQueryItem(QStringLiteral("orderId"), QString::fromLatin1(QUrl::toPercentEncoding(*orderId)));
    if (scope.hooks.push)
        scope.hooks.push(QStringLiteral("/invoices/create?") + query.toString(QUrl::FullyEncoded));
}

}  // namespace project_actions

}  // namespace hm
