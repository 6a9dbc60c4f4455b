#include "presentation/features/calendar/screens/activity_detail_screen.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/json/json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/activity_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/menus/app_popup_menu_item.h"
#include "presentation/common/selectors/project_selector_field.h"
#include "presentation/common/selectors/project_selector_source.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/detail/activity_detail_content.h"
#include "presentation/features/calendar/detail/activity_detail_rules.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/activity_cancellation_dialog.h"
#include "presentation/features/calendar/widgets/activity_completion_flow.h"
#include "presentation/features/calendar/widgets/quick_view_actions.h"
#include "presentation/shared/notifications/message_notification_navigation.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

constexpr QRgb kDetailGreen = 0xFF2B7A48;
constexpr QRgb kDetailBlue = 0xFF1E5DA3;

}  // namespace

ActivityDetailScreen::ActivityDetailScreen(state::ProviderContainer& container, QString activityId,
                                           QWidget* parent)
    : QWidget(parent), container_(container), activityId_(std::move(activityId)) {
    setObjectName(QStringLiteral("activityDetailScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(16, 10, 12, 6);
    auto* title = new QLabel(uiText(&L::activityDetails, "Activity Details"), this);
    title->setObjectName(QStringLiteral("pageTitle"));
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    bar->addWidget(title, 1);
    editButton_ = new QToolButton(this);
    editButton_->setObjectName(QStringLiteral("editActivityButton"));
    editButton_->setIcon(glyphIcon(Glyph::edit, 20, hmColors(this)[u"ink"]));
    editButton_->setToolTip(uiText(&L::editActivity, "Edit Activity"));
    editButton_->setAutoRaise(true);
    connect(editButton_, &QToolButton::clicked, this, &ActivityDetailScreen::editAction);
    menuButton_ = new QToolButton(this);
    menuButton_->setObjectName(QStringLiteral("activityMenuButton"));
    menuButton_->setIcon(glyphIcon(Glyph::moreVert, 20, hmColors(this)[u"ink"]));
    menuButton_->setAutoRaise(true);
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    menuButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    menu_ = new QMenu(this);
    menuButton_->setMenu(menu_);
    connect(menu_, &QMenu::triggered, this, [this](QAction* action) { choose(action->data().toString()); });
    bar->addWidget(editButton_);
    bar->addWidget(menuButton_);
    column->addLayout(bar);
    auto* holder = new QWidget(this);
    body_ = new QVBoxLayout(holder);
    body_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(holder, 1);
    bottomBar_ = new QWidget(this);
    bottomBar_->setObjectName(QStringLiteral("activityBottomBar"));
    auto* bottom = new QHBoxLayout(bottomBar_);
    bottom->setContentsMargins(16, 8, 16, 12);
    column->addWidget(bottomBar_);

    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, activityDetailProvider(activityId_), [this](const auto& value) {
        if (value.hasValue()) {
            render(value.value());
        } else if (value.hasError() && !value.isLoading()) {
            showError(value.error());
        } else {
            showLoading();
        }
    });
}

void ActivityDetailScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every opening (and every return from the editor) reads the activity, its checklist and photos again,
    // unless the first read is still under way.
    QPointer<ActivityDetailScreen> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->container_.read(activityDetailProvider(self->activityId_)).hasValue())
            self->refreshAll();
    });
}

void ActivityDetailScreen::refreshAll() {
    container_.invalidate(activityDetailProvider(activityId_));
    container_.invalidate(activityChecklistProvider(activityId_));
    container_.invalidate(activityPhotosProvider(activityId_));
}

void ActivityDetailScreen::showLoading() {
    activity_.reset();
    if (shown_) shown_->deleteLater();
    content_ = nullptr;
    shown_ = new AppLoader(40);
    body_->addWidget(shown_, 1, Qt::AlignCenter);
    rebuildChrome();
}

void ActivityDetailScreen::showError(std::exception_ptr error) {
    activity_.reset();
    if (shown_) shown_->deleteLater();
    content_ = nullptr;
    ErrorStateOptions options;
    options.message = friendlyErrorMessage(error);
    options.onRetry = [this] { container_.invalidate(activityDetailProvider(activityId_)); };
    shown_ = new ErrorState(std::move(options));
    body_->addWidget(shown_, 1);
    rebuildChrome();
}

void ActivityDetailScreen::render(const ScheduledActivity& activity) {
    activity_ = activity;
    const bool closed = activity.status == ScheduledActivityStatus::completed ||
                        activity.status == ScheduledActivityStatus::cancelled;
    std::function<void()> reschedule;
    if (!closed) reschedule = [this] { rescheduleAction(); };
    if (content_) {
        content_->setActivity(activity, reschedule);
    } else {
        if (shown_) shown_->deleteLater();
        content_ = new ActivityDetailContent(container_, activity, reschedule);
        shown_ = content_;
        body_->addWidget(shown_, 1);
    }
    rebuildChrome();
}

void ActivityDetailScreen::rebuildChrome() {
    menu_->clear();
    editButton_->setVisible(false);
    menuButton_->setVisible(activity_.has_value());
    delete bottomButton_;
    bottomButton_ = nullptr;
    bottomBar_->hide();
    if (!activity_) return;
    const ScheduledActivity& a = *activity_;
    const QStringList entries = activityMenuEntries(a);
    editButton_->setVisible(entries.contains(QStringLiteral("edit")));
    for (const QString& entry : entries) {
        if (entry == u"divider") {
            menu_->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (entry == u"edit")
            action =
                new AppPopupMenuItem(Glyph::edit, uiText(&L::editActivity, "Edit Activity"), entry, menu_);
        else if (entry == u"complete")
            action = new AppPopupMenuItem(Glyph::checkCircleOutline,
                                          uiText(&L::markAsCompleted, "Mark as Completed"), entry, menu_);
        else if (entry == u"undo_start")
            action =
                new AppPopupMenuItem(Glyph::undo, uiText(&L::undoActivityStart, "Undo start"), entry, menu_);
        else if (entry == u"reschedule")
            action =
                new AppPopupMenuItem(Glyph::schedule, uiText(&L::reschedule, "Reschedule"), entry, menu_);
        else if (entry == u"cancel")
            action =
                AppPopupMenuItem::destructive(Glyph::cancelIcon, uiText(&L::cancel, "Cancel"), entry, menu_);
        else if (entry == u"link_project")
            action = new AppPopupMenuItem(Glyph::folderOpen,
                                          a.projectId ? uiText(&L::changeProject, "Change job")
                                                      : uiText(&L::linkToProject, "Link to job"),
                                          entry, menu_);
        else if (entry == u"delete")
            action = AppPopupMenuItem::destructive(Glyph::deleteForever, uiText(&L::deleteActivity, "Delete"),
                                                   entry, menu_);
        if (action) menu_->addAction(action);
    }
    const std::optional<ActivityBottomAction> bottom = activityBottomAction(a);
    if (!bottom) return;
    QString text;
    char16_t icon = 0;
    QString style;
    std::function<void()> run;
    switch (*bottom) {
        case ActivityBottomAction::reopen:
            text = uiText(&L::reopenActivity, "Reopen activity");
            icon = Glyph::refresh;
            run = [this] { reopenActivityAction(); };
            break;
        case ActivityBottomAction::complete:
            text = uiText(&L::completeActivity, "Complete Job");
            icon = Glyph::check;
            style = QColor::fromRgb(kDetailGreen).name();
            run = [this] { completeActivityAction(); };
            break;
        case ActivityBottomAction::start:
            text = uiText(&L::startActivity, "Start Job");
            icon = Glyph::playArrow;
            style = QColor::fromRgb(kDetailBlue).name();
            run = [this] { startActivityAction(); };
            break;
    }
    const bool outlined = style.isEmpty();
    bottomButton_ = new QPushButton(
        glyphIcon(icon, 18, outlined ? hmColors(this)[u"primary"] : QColor(Qt::white)), text, bottomBar_);
    bottomButton_->setObjectName(QStringLiteral("activityBottomButton"));
    bottomButton_->setMinimumHeight(44);
    if (outlined)
        bottomButton_->setProperty("hmVariant", QStringLiteral("outlined"));
    else
        bottomButton_->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; }").arg(style));
    connect(bottomButton_, &QPushButton::clicked, this, run);
    bottomBar_->layout()->addWidget(bottomButton_);
    bottomBar_->show();
}

void ActivityDetailScreen::choose(const QString& value) {
    if (value == u"edit")
        editAction();
    else if (value == u"complete")
        completeActivityAction();
    else if (value == u"reschedule")
        rescheduleAction();
    else if (value == u"cancel")
        cancelActivityAction();
    else if (value == u"delete")
        deleteActivityAction();
    else if (value == u"link_project")
        linkProjectAction();
    else if (value == u"undo_start")
        undoStartAction();
}

void ActivityDetailScreen::editAction() {
    navigateFromShell(QStringLiteral("/calendar/activity/edit/") +
                          QString::fromLatin1(QUrl::toPercentEncoding(activityId_)),
                      true);
}

void ActivityDetailScreen::rescheduleAction() {
    if (!activity_) return;
    // The calendar's one reschedule road: cascade offer, change reason, warning dialog.
    quickEditSchedule(this, container_, *activity_);
}

QCoro::Task<> ActivityDetailScreen::startActivityAction() {
    QPointer<ActivityDetailScreen> self(this);
    auto call = startActivity(container_, activityId_);
    const ApiActionResult result = co_await std::move(call);
    if (!self) co_return;
    if (result.success())
        SnackBarHelper::showSuccess(this, uiText(&L::activityStarted, "Activity started!"));
    else
        SnackBarHelper::showActionFailure(this, result.error(),
                                          uiText(&L::errorStartingActivity, "Error starting activity"));
}

QCoro::Task<> ActivityDetailScreen::completeActivityAction() {
    if (!activity_) co_return;
    auto flow = runActivityCompletionFlow(*activity_, this, container_);
    co_await std::move(flow);
}

QCoro::Task<> ActivityDetailScreen::reopenActivityAction() {
    if (!activity_) co_return;
    QPointer<ActivityDetailScreen> self(this);
    const std::optional<QString> projectId = activity_->projectId;
    ConfirmationOptions options;
    options.title = uiText(&L::reopenActivity, "Reopen activity");
    options.message = uiText(&L::confirmReopenActivity,
                             "This will revert the activity status so it can be worked on again. Continue?");
    options.confirmLabel = options.title;
    options.icon = Glyph::refresh;
    auto ask = ConfirmationDialog::show(this, options);
    const std::optional<bool> yes = co_await std::move(ask);
    if (!yes.value_or(false) || !self) co_return;
    auto call = reopenActivity(container_, activityId_, projectId);
    const ApiActionResult result = co_await std::move(call);
    if (!self) co_return;
    if (result.success())
        SnackBarHelper::showSuccess(this, uiText(&L::activityReopened, "Activity reopened!"));
    else
        SnackBarHelper::showActionFailure(this, result.error(),
                                          uiText(&L::errorReopeningActivity, "Error reopening activity"));
}

QCoro::Task<> ActivityDetailScreen::undoStartAction() {
    if (!activity_) co_return;
    QPointer<ActivityDetailScreen> self(this);
    const std::optional<QString> projectId = activity_->projectId;
    ConfirmationOptions options;
    options.title = uiText(&L::undoActivityStart, "Undo start");
    options.message =
        uiText(&L::confirmUndoActivityStart,
               "Put this activity back to not started? The timer and the check-in are cleared. Use "
               "it when the start was tapped by mistake.");
    options.confirmLabel = options.title;
    options.icon = Glyph::undo;
    auto ask = ConfirmationDialog::show(this, options);
    const std::optional<bool> yes = co_await std::move(ask);
    if (!yes.value_or(false) || !self) co_return;
    auto call = undoActivityStart(container_, activityId_, projectId);
    const ApiActionResult result = co_await std::move(call);
    if (!self) co_return;
    const AppLocalizations& texts = uiTexts();
    if (result.success())
        SnackBarHelper::showSuccess(
            this, uiText(&L::activityStartUndone, "Start undone. The activity is back to not started."));
    else
        SnackBarHelper::showActionFailure(
            this, result.error(), texts.isPortuguese() ? QStringLiteral("Erro") : QStringLiteral("Error"));
}

QCoro::Task<> ActivityDetailScreen::cancelActivityAction() {
    QPointer<ActivityDetailScreen> self(this);
    auto ask = quickViewPrompts().cancellationReason(this);
    const std::optional<QString> reason = co_await std::move(ask);
    if (!reason || !self) co_return;
    auto call = cancelActivity(container_, activityId_, reason->isEmpty() ? std::nullopt : reason);
    const ApiActionResult result = co_await std::move(call);
    if (!self) co_return;
    if (result.success()) {
        SnackBarHelper::showSuccess(this, uiText(&L::activityCancelled, "Activity cancelled!"));
        container_.invalidate(activityDetailProvider(activityId_));
    } else {
        SnackBarHelper::showActionFailure(this, result.error(),
                                          uiText(&L::errorCancellingActivity, "Error cancelling activity"));
    }
}

QCoro::Task<> ActivityDetailScreen::deleteActivityAction() {
    QPointer<ActivityDetailScreen> self(this);
    auto ask = ConfirmationDialog::showSoftDelete(
        this, uiText(&L::deleteActivity, "Delete"),
        uiText(&L::confirmDeleteActivity,
               "Are you sure you want to delete this activity? The record will be archived."));
    const std::optional<bool> yes = co_await std::move(ask);
    if (!yes.value_or(false) || !self) co_return;
    auto call = deleteActivity(container_, activityId_);
    const ApiActionResult result = co_await std::move(call);
    if (!self) co_return;
    if (result.success()) {
        SnackBarHelper::showSuccess(this, uiText(&L::activityDeleted, "Activity deleted!"));
        popOrGo(QStringLiteral("/calendar"));
    } else {
        SnackBarHelper::showActionFailure(this, result.error(),
                                          uiText(&L::errorDeletingActivity, "Error deleting activity"));
    }
}

QCoro::Task<> ActivityDetailScreen::linkProjectAction() {
    if (!activity_) co_return;
    QPointer<ActivityDetailScreen> self(this);
    const std::optional<QString> current = activity_->projectId;
    auto choice = std::make_shared<std::optional<QString>>(current);
    state::ProviderContainer* store = &container_;
    const bool hasJob = current.has_value();
    AppBottomSheet::Builder builder = [store, choice, current, hasJob](AppBottomSheet* sheet) -> QWidget* {
        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("linkProjectSheet"));
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(16, 8, 16, 16);
        auto* title = new QLabel(
            hasJob ? uiText(&L::changeProject, "Change job") : uiText(&L::linkToProject, "Link to job"),
            body);
        styleLabel(title, TextRole::titleLarge);
        column->addWidget(title);
        auto* save = new QPushButton(uiText(&L::save, "Save"), body);
        save->setObjectName(QStringLiteral("linkProjectSave"));
        save->setEnabled(false);
        ProjectSelectorOptions options;
        options.projectId = current;
        options.label = uiText(&L::requisitionProject, "Job");
        options.onChanged = [choice, save, current](const std::optional<Project>& project) {
            *choice = project ? std::optional(project->id) : std::nullopt;
            save->setEnabled(*choice != current);
        };
        column->addWidget(new ProjectSelectorField(options, projectSelectorSource(*store), body));
        auto* fresh = new QPushButton(glyphIcon(Glyph::add, 16, hmColors()[u"primary"]),
                                      uiText(&L::newProject, "New Job"), body);
        fresh->setProperty("hmVariant", QStringLiteral("text"));
        QObject::connect(fresh, &QPushButton::clicked, body, [] {
            navigateFromShell(QStringLiteral("/projects/create?skipNextSteps=true"), true);
        });
        column->addWidget(fresh, 0, Qt::AlignLeft);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), body);
        cancel->setProperty("hmVariant", QStringLiteral("text"));
        buttons->addWidget(cancel);
        buttons->addWidget(save);
        column->addLayout(buttons);
        column->addStretch(1);
        QObject::connect(cancel, &QPushButton::clicked, body, [sheet] { sheet->finish(QVariant(false)); });
        QObject::connect(save, &QPushButton::clicked, body, [sheet] { sheet->finish(QVariant(true)); });
        return body;
    };
    auto shown = AppBottomSheet::show(this, std::move(builder), 0.5, false);
    const std::optional<QVariant> answer = co_await std::move(shown);
    if (!answer || !answer->toBool() || !self) co_return;
    Json fields = Json::object();
    fields["project_id"] = *choice ? Json((*choice)->toStdString()) : Json(nullptr);
    fields["force_schedule"] = true;  // a change of job never waits on a calendar warning
    auto call = updateActivity(container_, activityId_, std::move(fields));
    const UpdateActivityResult result = co_await std::move(call);
    if (!self) co_return;
    if (result.success()) {
        SnackBarHelper::showSuccess(this, uiText(&L::activityUpdated, "Activity updated!"));
        container_.invalidate(activityDetailProvider(activityId_));
    } else {
        SnackBarHelper::showError(this, result.errorMessage().value_or(
                                            uiText(&L::errorUpdatingActivity, "Error updating activity")));
    }
}

}  // namespace hm
