#include "presentation/features/calendar/widgets/activity_quick_view_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config/api_constants.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/utils/note_markup.h"
#include "data/models/project/project_extensions.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/project_code_badge.h"
#include "presentation/common/controls/clipboard_helper.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/notes/note_text.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/activity_completion_flow.h"
#include "presentation/features/calendar/widgets/activity_state_chip.h"
#include "presentation/features/calendar/widgets/quick_view_actions.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QWidget* quickViewRow(char16_t icon, const QString& title, const QString& copyValue, QWidget* parent,
                      int maxLines = 1) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("quickViewRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 2, 0, 2);
    auto* glyph = new QLabel(row);
    glyph->setPixmap(glyphIcon(icon, 18, hmColors(parent)[u"muted"]).pixmap(18, 18));
    line->addWidget(glyph, 0, maxLines < 2 ? Qt::AlignVCenter : Qt::AlignTop);
    auto* text = new QLabel(title, row);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(maxLines > 1);
    styleLabel(text, TextRole::bodyMedium);
    line->addWidget(text, 1);
    if (!copyValue.trimmed().isEmpty()) {
        auto* copy = new QToolButton(row);
        copy->setIcon(glyphIcon(Glyph::contentCopy, 16, hmColors(parent)[u"primary"]));
        copy->setToolTip(uiText(&L::copy, "Copy"));
        copy->setAutoRaise(true);
        QObject::connect(copy, &QToolButton::clicked, row,
                         [row, copyValue] { ClipboardHelper::copy(row, copyValue); });
        line->addWidget(copy);
    }
    return row;
}

QCoro::Task<> runQuickStateChoice(QPointer<ActivityQuickViewSheet> sheet, state::ProviderContainer& container,
                                  ScheduledActivity activity, QString choice, std::function<void()> close) {
    if (choice == QLatin1String("cancel")) {
        sheet->cancelFromQuickView();
        co_return;
    }
    if (choice == QLatin1String("complete")) {
        // The same steps as the activity page: sign-off, documentation, signature, the completion dialog.
        auto flow = runActivityCompletionFlow(activity, sheet, container);
        const std::optional<bool> completed = co_await std::move(flow);
        if (sheet && completed.value_or(false) && close) close();
        co_return;
    }
    ApiActionResult result = ApiActionResult::succeeded();
    if (choice == QLatin1String("confirm")) {
        auto call = confirmActivity(container, activity.id);
        result = co_await std::move(call);
        if (!sheet) co_return;
        if (result.success())
            SnackBarHelper::showSuccess(sheet, uiText(&L::activityConfirmedSuccess, "Activity confirmed"));
    } else if (choice == QLatin1String("unconfirm")) {
        auto call = unconfirmActivity(container, activity.id);
        result = co_await std::move(call);
    }
    if (!sheet) co_return;
    if (!result.success()) {
        SnackBarHelper::showError(sheet, uiText(&L::errorOccurred, "An error occurred"));
        co_return;
    }
    if (close) close();
}

QCoro::Task<> cancelQuickActivity(QPointer<ActivityQuickViewSheet> sheet, state::ProviderContainer& container,
                                  ScheduledActivity activity, std::function<void()> close) {
    auto ask = quickViewPrompts().cancellationReason(sheet);
    const std::optional<QString> reason = co_await std::move(ask);
    if (!reason || !sheet) co_return;
    auto call = cancelActivity(container, activity.id, reason->isEmpty() ? std::nullopt : reason);
    const ApiActionResult result = co_await std::move(call);
    if (!sheet) co_return;
    if (!result.success()) {
        SnackBarHelper::showError(sheet, uiText(&L::errorCancellingActivity, "Error cancelling activity"));
        co_return;
    }
    SnackBarHelper::showSuccess(sheet, uiText(&L::activityCancelled, "Activity cancelled!"));
    if (close) close();
}

QCoro::Task<> reopenQuickActivity(QPointer<ActivityQuickViewSheet> sheet, state::ProviderContainer& container,
                                  ScheduledActivity activity, std::function<void()> close) {
    auto ask = quickViewPrompts().confirmReopen(sheet);
    const bool confirmed = co_await std::move(ask);
    if (!confirmed || !sheet) co_return;
    auto call = reopenActivity(container, activity.id, activity.projectId);
    const ApiActionResult result = co_await std::move(call);
    if (!sheet) co_return;
    if (!result.success()) {
        SnackBarHelper::showError(sheet, uiText(&L::errorReopeningActivity, "Error reopening activity"));
        co_return;
    }
    SnackBarHelper::showSuccess(sheet, uiText(&L::activityReopened, "Activity reopened!"));
    if (close) close();
}

}  // namespace

ActivityQuickViewSheet::ActivityQuickViewSheet(state::ProviderContainer& container,
                                               ScheduledActivity activity, std::function<void()> close,
                                               QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , given_(activity)
    , shown_(std::move(activity))
    , close_(std::move(close))
    , watcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("activityQuickView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget(scroll);
    body_ = new QVBoxLayout(holder);
    body_->setContentsMargins(20, 4, 20, 20);
    body_->setSpacing(8);
    scroll->setWidget(holder);
    outer->addWidget(scroll);
    // The card's copy at once; the loaded detail when it comes (a failed load keeps the copy).
    watcher_->watch(container_, activityDetailProvider(given_.id),
                    [this](const state::AsyncValue<ScheduledActivity>& detail) {
                        shown_ = detail.hasValue() && !detail.hasError() ? detail.value() : given_;
                        redraw();
                    });
}

QStringList ActivityQuickViewSheet::stateMenuChoices(const ScheduledActivity& activity) {
    const ActivityCurrentState state = activity.currentState();
    const bool canComplete =
        state != ActivityCurrentState::completed && state != ActivityCurrentState::cancelled;
    QStringList choices;
    if (canComplete && !activity.typeTracksTime) choices << QStringLiteral("complete");
    if (state == ActivityCurrentState::unconfirmed) choices << QStringLiteral("confirm");
    if (state == ActivityCurrentState::confirmed) choices << QStringLiteral("unconfirm");
    if (canComplete && activity.typeTracksTime) choices << QStringLiteral("complete");
    if (activity.canToggleConfirmation()) choices << QStringLiteral("cancel");
    return choices;
}

void ActivityQuickViewSheet::runStateChoice(const QString& choice) {
    runQuickStateChoice(QPointer<ActivityQuickViewSheet>(this), container_, shown_, choice, close_);
}

void ActivityQuickViewSheet::cancelFromQuickView() {
    cancelQuickActivity(QPointer<ActivityQuickViewSheet>(this), container_, shown_, close_);
}

void ActivityQuickViewSheet::reopenFromQuickView() {
    reopenQuickActivity(QPointer<ActivityQuickViewSheet>(this), container_, shown_, close_);
}

void ActivityQuickViewSheet::redraw() {
    clearLayoutLater(body_);
    QWidget* host = body_->parentWidget();
    const ScheduledActivity& a = shown_;
    const HmColors& colors = hmColors(this);

    auto* header = new QHBoxLayout;
    auto* type = new QLabel(activity_look::scheduledActivityTypeLabel(container_, a), host);
    type->setObjectName(QStringLiteral("quickViewType"));
    type->setStyleSheet(
        QStringLiteral("QLabel#quickViewType { background: %1; color: white; border-radius: 6px;"
                       " padding: 3px 8px; font-weight: 600; }")
            .arg(activity_look::scheduledActivityColor(container_, a).name()));
    header->addWidget(type);
    const QStringList choices = stateMenuChoices(a);
    auto* state = new QToolButton(host);
    state->setObjectName(QStringLiteral("quickViewState"));
    state->setText(activityStateLabel(a.currentState()) +
                   (choices.isEmpty() ? QString() : QStringLiteral(" \u25BE")));
    const QColor stateColor = QColor::fromRgba(activityStateLook(a.currentState()).color);
    QColor tint = stateColor;
    tint.setAlphaF(0.15);
    state->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; background: %2; border: none; border-radius: 6px;"
                       " padding: 3px 8px; font-weight: 600; }")
            .arg(stateColor.name(), tint.name(QColor::HexArgb)));
    if (!choices.isEmpty()) {
        state->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(state);
        for (const QString& choice : choices) {
            QString text;
            if (choice == QLatin1String("complete")) text = uiText(&L::markAsCompleted, "Mark as Completed");
            if (choice == QLatin1String("confirm")) text = uiText(&L::activityConfirm, "Confirm activity");
            if (choice == QLatin1String("unconfirm"))
                text = uiText(&L::markAsUnconfirmed, "Mark as unconfirmed");
            if (choice == QLatin1String("cancel")) text = uiText(&L::cancel, "Cancel");
            QAction* action = menu->addAction(text);
            action->setData(choice);
            connect(action, &QAction::triggered, this, [this, choice] { runStateChoice(choice); });
        }
        state->setMenu(menu);
    }
    header->addWidget(state);
    header->addStretch(1);
    auto* open = new QToolButton(host);
    open->setObjectName(QStringLiteral("quickViewOpen"));
    open->setIcon(glyphIcon(Glyph::openInNew, 20, colors[u"ink"]));
    open->setToolTip(uiText(&L::viewDetails, "View Details"));
    open->setAutoRaise(true);
    const QString activityRoute = QStringLiteral("/calendar/activity/") + ApiConstants::segment(a.id);
    auto viewDetails = [this, activityRoute] {
        if (close_) close_();
        navigateFromShell(activityRoute, true);
    };
    connect(open, &QToolButton::clicked, this, viewDetails);
    header->addWidget(open);
    body_->addLayout(header);

    if (a.project) {
        auto* jobLine = new QHBoxLayout;
        if (a.project->code && !a.project->code->isEmpty())
            jobLine->addWidget(new ProjectCodeBadge(*a.project->code, false, host));
        auto* job = new QLabel(projectName(*a.project), host);
        job->setTextFormat(Qt::PlainText);
        styleLabel(job, TextRole::titleMedium, {}, 600);
        jobLine->addWidget(job, 1);
        body_->addLayout(jobLine);
    }

    if (a.scheduledTime) {
        QString title = a.formattedTime().value_or(*a.scheduledTime);
        if (a.durationMinutes)
            title +=
                QStringLiteral(" \u00B7 ") + QString::number(*a.durationMinutes) + QStringLiteral(" min");
        body_->addWidget(quickViewRow(Glyph::schedule, title, {}, host));
    }
    if (a.project && a.project->client) {
        const Client& client = *a.project->client;
        const QString phone = client.phone.value_or(QString());
        body_->addWidget(quickViewRow(
            Glyph::person, phone.isEmpty() ? client.name : client.name + QStringLiteral(" \u00B7 ") + phone,
            phone.isEmpty() ? client.name : client.name + QLatin1Char('\n') + phone, host));
    }
    if (a.assignedUser)
        body_->addWidget(quickViewRow(
            Glyph::engineering,
            uiText(&L::assignedTo, "Assigned To") + QStringLiteral(": ") + a.assignedUser->name, {}, host));
    if (a.project && a.project->salesperson && !a.project->salesperson->name.isEmpty())
        body_->addWidget(quickViewRow(
            Glyph::badge,
            uiText(&L::salesperson, "Salesperson") + QStringLiteral(": ") + a.project->salesperson->name, {},
            host));
    if (const QString address = a.fullAddress(); !address.isEmpty())
        body_->addWidget(quickViewRow(Glyph::locationOn, address, address, host, 2));
    if (a.notes && !a.notes->isEmpty())
        body_->addWidget(quickViewRow(Glyph::edit, stripNoteMarkup(*a.notes), {}, host, 3));

    QString creator;
    if (a.autoActionConfig) {
        creator = uiText(&L::activityCreatedByWorkflow, "Created by the job's workflow automation");
        if (a.creator)
            creator += QStringLiteral(", ") + uiTexts().activityWorkflowTriggeredBy(a.creator->name);
    } else {
        creator =
            a.creator ? uiTexts().activityCreatedByName(a.creator->name) : uiText(&L::themeSystem, "System");
    }
    auto* creatorLine = new QLabel(creator, host);
    creatorLine->setObjectName(QStringLiteral("quickViewCreator"));
    styleLabel(creatorLine, TextRole::bodySmall, colors[u"muted"]);
    body_->addWidget(creatorLine);

    auto* actions = new QHBoxLayout;
    auto* schedule =
        new QPushButton(glyphIcon(Glyph::schedule, 18, colors[u"ink"]), quickScheduleLabel(a), host);
    schedule->setObjectName(QStringLiteral("quickViewSchedule"));
    schedule->setProperty("hmVariant", QStringLiteral("outlined"));
    schedule->setEnabled(a.status != ScheduledActivityStatus::cancelled);
    connect(schedule, &QPushButton::clicked, this, [this] { quickEditSchedule(this, container_, shown_); });
    actions->addWidget(schedule, 1);
    const bool closed =
        a.status == ScheduledActivityStatus::completed || a.status == ScheduledActivityStatus::cancelled;
    if (closed) {
        auto* reopen = new QPushButton(uiText(&L::reopenActivity, "Reopen activity"), host);
        reopen->setObjectName(QStringLiteral("quickViewReopen"));
        reopen->setProperty("hmVariant", QStringLiteral("outlined"));
        connect(reopen, &QPushButton::clicked, this, [this] { reopenFromQuickView(); });
        actions->addWidget(reopen, 1);
    } else if (a.canToggleConfirmation()) {
        auto* cancel = new QPushButton(uiText(&L::cancel, "Cancel"), host);
        cancel->setObjectName(QStringLiteral("quickViewCancel"));
        cancel->setProperty("hmVariant", QStringLiteral("outlinedDanger"));
        connect(cancel, &QPushButton::clicked, this, [this] { cancelFromQuickView(); });
        actions->addWidget(cancel, 1);
    }
    body_->addLayout(actions);

    if (a.cancellationReason && !a.cancellationReason->trimmed().isEmpty())
        body_->addWidget(quickViewRow(Glyph::block,
                                      uiText(&L::cancellationReason, "Cancellation reason") +
                                          QStringLiteral(": ") + a.cancellationReason->trimmed(),
                                      {}, host, 3));

    auto* notes = new QPushButton(host);
    notes->setObjectName(QStringLiteral("quickViewNotes"));
    notes->setProperty("hmVariant", QStringLiteral("outlined"));
    const QString trimmedNotes = a.notes.value_or(QString()).trimmed();
    notes->setText(trimmedNotes.isEmpty() ? uiText(&L::addNotes, "Add notes")
                                          : stripNoteMarkup(trimmedNotes));
    connect(notes, &QPushButton::clicked, this, [this] { quickEditNotes(this, container_, shown_); });
    body_->addWidget(notes);

    QStringList people;
    for (const User& person : a.participants) people << person.name;
    auto* participants =
        new QPushButton(glyphIcon(Glyph::groupAdd, 18, colors[u"ink"]),
                        people.isEmpty() ? uiText(&L::selectParticipants, "Select Participants")
                                         : people.join(QStringLiteral(", ")),
                        host);
    participants->setObjectName(QStringLiteral("quickViewParticipants"));
    participants->setProperty("hmVariant", QStringLiteral("outlined"));
    connect(participants, &QPushButton::clicked, this,
            [this] { quickAssignParticipants(this, container_, shown_); });
    body_->addWidget(participants);

    auto* links = new QHBoxLayout;
    auto* job = new QPushButton(uiText(&L::projectDetails, "Job Details"), host);
    job->setObjectName(QStringLiteral("quickViewJob"));
    job->setProperty("hmVariant", QStringLiteral("outlined"));
    const std::optional<QString> projectId = a.project ? std::optional<QString>(a.project->id) : std::nullopt;
    connect(job, &QPushButton::clicked, this, [this, projectId] {
        if (close_) close_();
        if (projectId)
            navigateFromShell(QStringLiteral("/projects/detail/") + ApiConstants::segment(*projectId), true);
    });
    links->addWidget(job, 1);
    auto* details = new QPushButton(uiText(&L::viewDetails, "View Details"), host);
    details->setObjectName(QStringLiteral("quickViewDetails"));
    connect(details, &QPushButton::clicked, this, viewDetails);
    links->addWidget(details, 1);
    body_->addLayout(links);
    body_->addStretch(1);
}

QCoro::Task<> ActivityQuickViewSheet::show(QWidget* context, state::ProviderContainer& container,
                                           ScheduledActivity activity) {
    auto shown = AppBottomSheet::show(
        context,
        [&container, activity](AppBottomSheet* sheet) -> QWidget* {
            const QPointer<AppBottomSheet> guard(sheet);
            return new ActivityQuickViewSheet(container, activity, [guard] {
                if (guard) guard->finish();
            });
        },
        0.7, true);
    co_await std::move(shown);
}

}  // namespace hm
