#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "data/datasources/crm_datasource.h"
#include "data/models/auth_company.h"
#include "data/models/project/project.h"
#include "data/models/project/stage_update_result.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/features/project_detail/stage_warning_actions.h"
#include "presentation/features/projects_board/kanban_move_helper.h"
#include "presentation/features/projects_board/stage_automation_options.h"

namespace hm {

namespace state {
class ProviderContainer;
}

// A one-line text question: the job code (never empty) or the job's title.
struct ProjectTextQuestion {
    QString title;
    QString label;
    QString hint;
    QString current;
    int maxLength = 255;
    bool allowEmpty = true;
};

// What the job page's actions need of the application: navigation, questions and messages. The shell
// fills every hook; tests replace them.
struct ProjectDetailHooks {
    std::function<void(const QString&)> push;
    std::function<void(const QString&, std::function<void()>)> pushThen;
    std::function<void()> leave;  // back, or to the job list when there is nothing to go back to
    std::function<std::optional<AuthCompany>()> company;
    std::function<QCoro::Task<std::optional<StageAutomationOptions>>(QWidget*, MoveStageRequest)>
        askMoveOptions;
    std::function<void(QWidget*, std::vector<ActionResult>)> showResults;
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, QString title, QString message)>
        confirmSoftDelete;
    // A one-line text dialog: the trimmed text, or none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QWidget*, ProjectTextQuestion)> askText;
    // The notes editor: the trimmed text (possibly empty), or none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QWidget*, QString title, QString hint, QString current)>
        askNotes;
    // The duplicate dialog: the name as typed and trimmed (possibly empty), or none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QWidget*, QString proposed)> askDuplicateName;
    // The system print dialog for a finished PDF.
    std::function<void(const QByteArray&, const QString&)> printPdf;
    std::function<void(QWidget*, QString text, QString message)> copyText;
    // How to write to the client's address: in the application (kept with the job) or the mail program.
    std::function<void(QWidget*, QString email, QString projectId, QString clientId)> emailActions;
    std::function<QCoro::Task<bool>(ScheduledActivityType, QString projectId)> createActivity;
    // The phase split dialog of the job's phases; the menu offers "split_phases" only when it is set.
    std::function<QCoro::Task<std::optional<bool>>(QWidget*, Project)> splitPhases;
    std::function<void(QWidget*, QString, std::optional<SnackBarAction>)> showSuccess;
    std::function<void(QWidget*, QString)> showError;
    std::function<void(QWidget*, QString)> showInfo;
    std::function<void(QWidget*, std::exception_ptr)> showApiError;

    static ProjectDetailHooks shell(state::ProviderContainer& container);
};

// The job one action works on and the page it reports to. Copied into every running action, so an action
// outlives the page: once the page is gone its messages, navigation and follow-ups are skipped, while a
// change already sent stands.
struct ProjectActionScope {
    state::ProviderContainer* container = nullptr;
    QString projectId;
    ProjectDetailHooks hooks;
    QPointer<QWidget> page;

    bool shown() const { return !page.isNull(); }
    StageWarningHooks warningHooks() const;
};

// The delete question's text: the confirmation, and the pieces that go back to inventory when any.
QString projectDeleteMessage(qint64 reservedPieces);
// The new job of a duplicate: the source's descriptive, address, contact and billing fields. The title is
// sent only when the user changed the proposed name of a job without a custom title, and never empty.
ProjectFields duplicateProjectFields(const Project& source, const QString& answer,
                                     const QString& proposedTitle);
// The shareable link of a job in the web application.
QString projectShareLink(const QString& projectId);

namespace project_actions {

// Reloads the job and the money, contract, e-mail and schedule holders; returns at once.
void refreshData(const ProjectActionScope& scope);
QCoro::Task<> moveToStage(ProjectActionScope scope, QString stageKey,
                          std::optional<StageAutomationOptions> options, std::optional<QString> stageName);
QCoro::Task<> deleteProject(ProjectActionScope scope, qint64 reservedPieces);
QCoro::Task<> generateCode(ProjectActionScope scope);
QCoro::Task<> editCode(ProjectActionScope scope, QString current);
// Renames the job; an empty title clears the custom one so the derived title shows again.
QCoro::Task<> rename(ProjectActionScope scope, QString current, QString shownTitle);
QCoro::Task<> setPriority(ProjectActionScope scope, ProjectPriority current, ProjectPriority chosen);
// "client", or "account" with the account; the client and the job types travel with it.
QCoro::Task<> updateBillTo(ProjectActionScope scope, Project project, QString type,
                           std::optional<QString> accountId);
// `busy` is told when the fetch starts and ends (only while the page stands).
QCoro::Task<> printJobHeader(ProjectActionScope scope, std::function<void(bool)> busy);
QCoro::Task<> duplicate(ProjectActionScope scope, Project project, QString proposedTitle);
void copyLink(const ProjectActionScope& scope);
// Marks a stage requirement completed ("completed"), not needing scheduling ("no_scheduling") or, with
// none, takes the override back.
QCoro::Task<> skipRequirement(ProjectActionScope scope, QString reqKey, std::optional<QString> mode);
// Saves one of the job's two texts: the scope notes ("description") or the internal notes.
QCoro::Task<bool> saveNotes(ProjectActionScope scope, bool internal, QString text);
// Switches the job page to its create-invoice editor, with the first order still to invoice when known.
void generateInvoice(const ProjectActionScope& scope, const Project& project);

}  // namespace project_actions

}  // namespace hm
