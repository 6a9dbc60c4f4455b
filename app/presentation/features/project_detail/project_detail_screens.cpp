#include "presentation/features/project_detail/project_detail_screens.h"

#include <QUrl>

#include "core/state/provider_container.h"
#include "data/state/auth/auth_notifier.h"
#include "presentation/app/app_main.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/email/email_actions.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/pdf/print_prebuilt_pdf.h"
#include "presentation/features/communication/compose_email_dialog.h"
#include "presentation/features/project_detail/project_detail_dialogs.h"
#include "presentation/features/project_detail/project_detail_screen.h"
#include "presentation/features/project_phases/split_phases_dialog.h"
#include "presentation/features/projects_board/action_results_dialog.h"
#include "presentation/features/projects_board/move_stage_dialog.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/shell/shell_navigation.h"

namespace hm {

ProjectDetailHooks ProjectDetailHooks::shell(state::ProviderContainer& container) {
    ProjectDetailHooks hooks;
    hooks.push = [](const QString& location) {
        if (shellTargetRouter().push) shellTargetRouter().push(location);
    };
    hooks.pushThen = [](const QString& location, std::function<void()> onClosed) {
        if (shellTargetRouter().pushThen)
            shellTargetRouter().pushThen(location, std::move(onClosed));
        else if (shellTargetRouter().push)
            shellTargetRouter().push(location);
    };
    hooks.leave = [] {
        const ShellRouter& router = shellTargetRouter();
        if (router.canPop && router.canPop() && router.pop)
            router.pop();
        else if (router.go)
            router.go(QStringLiteral("/projects"));
    };
    hooks.company = [&container]() -> std::optional<AuthCompany> {
        const auto auth = container.read(authProvider);
        return auth.user ? auth.user->company : std::nullopt;
    };
    hooks.askMoveOptions = [&container](QWidget* parent, MoveStageRequest request) {
        return MoveStageDialog::ask(parent, container, std::move(request));
    };
    hooks.showResults = [](QWidget* parent, std::vector<ActionResult> results) {
        ActionResultsDialog::showResults(parent, results);
    };
    hooks.confirmSoftDelete = [](QWidget* parent, QString title, QString message) {
        return ConfirmationDialog::showSoftDelete(parent, std::move(title), std::move(message));
    };
    hooks.askText = &askProjectText;
    hooks.askNotes = &askProjectNotes;
    hooks.askDuplicateName = &askDuplicateProjectName;
    hooks.splitPhases = [&container](QWidget* parent, Project project) {
        return SplitPhasesDialog::show(container, parent, std::move(project));
    };
    hooks.printPdf = [](const QByteArray& bytes, const QString& name) { printPrebuiltPdf(bytes, name); };
    hooks.copyText = [](QWidget* parent, QString text, QString message) {
        ClipboardHelper::copy(parent, text, message);
    };
    hooks.emailActions = [&container](QWidget* parent, QString email, QString projectId, QString clientId) {
        const QPointer<QWidget> view(parent);
        EmailActions::show(parent, email, [view, &container, projectId, clientId](const QString& address) {
            if (!view) return;
            ComposeEmailRequest request;
            if (!projectId.isEmpty()) request.projectId = projectId;
            if (!clientId.isEmpty()) request.clientId = clientId;
            request.recipient = address;
            showComposeEmailDialog(view, container, std::move(request));
        });
    };
    // The create-activity dialog belongs to the activity editor; until it is placed here the calendar opens.
    hooks.createActivity = [](ScheduledActivityType, QString) -> QCoro::Task<bool> {
        if (shellTargetRouter().push) shellTargetRouter().push(QStringLiteral("/calendar"));
        co_return false;
    };
    hooks.showSuccess = [](QWidget* parent, QString message, std::optional<SnackBarAction> action) {
        SnackBarHelper::showSuccess(parent, message, std::nullopt, std::move(action));
    };
    hooks.showError = [](QWidget* parent, QString message) { SnackBarHelper::showError(parent, message); };
    hooks.showInfo = [](QWidget* parent, QString message) { SnackBarHelper::showInfo(parent, message); };
    hooks.showApiError = [](QWidget* parent, std::exception_ptr error) {
        SnackBarHelper::showApiError(parent, error);
    };
    return hooks;
}

void registerProjectDetailScreens() {
    ScreenRegistry::add(QStringLiteral("ProjectDetailScreen"), [](const ScreenRequest& request) -> QWidget* {
        state::ProviderContainer* container = AppMain::container();
        if (!container) return new QWidget;
        ProjectDetailRoute route;
        route.id = request.text(QStringLiteral("id"));
        route.openChat = request.flag(QStringLiteral("openChat"));
        route.openClientChat = request.flag(QStringLiteral("openClientChat"));
        route.tab = request.text(QStringLiteral("tab"));
        route.date = request.text(QStringLiteral("date"));
        return new ProjectDetailScreen(*container, route, ProjectDetailHooks::shell(*container));
    });
}

}  // namespace hm
