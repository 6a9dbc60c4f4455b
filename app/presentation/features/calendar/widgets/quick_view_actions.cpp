#include "presentation/features/calendar/widgets/quick_view_actions.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/calendar_day.h"
#include "core/time/clock.h"
#include "data/json/json.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/team/departments_state.h"
#include "data/state/team/team_members_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/notes/note_editor.h"
#include "presentation/common/selectors/participant_picker_sheet.h"
#include "presentation/common/selectors/team_participant_sources.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/state/calendar_data_state.h"
#include "presentation/features/calendar/widgets/activity_cancellation_dialog.h"
#include "presentation/features/calendar/widgets/calendar_reschedule_flow.h"
#include "presentation/features/calendar/widgets/schedule_info_sheet.h"
#include "presentation/features/calendar/widgets/schedule_warning_dialog.h"

namespace hm {
namespace {

using L = AppLocalizations;

QCoro::Task<std::optional<ScheduleInfoResult>> askQuickSchedule(QWidget* context, QDate date,
                                                                std::optional<qint64> minutes,
                                                                std::optional<QString> time) {
    std::optional<int> length;
    if (minutes) length = int(*minutes);
    auto sheet = showScheduleInfoSheet(context, date, length, time);
    co_return co_await std::move(sheet);
}

QCoro::Task<std::optional<QString>> askQuickNotes(QWidget* context, QString notes) {
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("quickNotesDialog"));
    dialog->setWindowTitle(uiText(&L::supplierNotes, "Notes"));
    dialog->setMaximumWidth(460);
    auto* column = new QVBoxLayout(dialog);
    auto* editor = new NoteEditor(
        uiTexts(), NoteEditor::Options{uiText(&L::addNotes, "Add notes"), true, {}, 4, {}}, dialog);
    editor->setText(notes);
    column->addWidget(editor);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole)
        ->setProperty("hmVariant", QStringLiteral("text"));
    buttons->addButton(uiText(&L::save, "Save"), QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    auto typed = std::make_shared<QString>();
    QObject::connect(dialog, &QDialog::accepted, dialog, [typed, editor] { *typed = editor->text(); });
    auto shown = runDialog(dialog);
    const int outcome = co_await std::move(shown);
    if (outcome != QDialog::Accepted) co_return std::nullopt;
    co_return *typed;
}

QCoro::Task<bool> askQuickReopen(QWidget* context) {
    ConfirmationOptions options;
    options.title = uiText(&L::reopenActivity, "Reopen activity");
    options.message = uiText(&L::confirmReopenActivity,
                             "This will revert the activity status so it can be worked on again. Continue?");
    options.confirmLabel = options.title;
    auto question = ConfirmationDialog::show(context, options);
    const std::optional<bool> answer = co_await std::move(question);
    co_return answer == true;
}

QuickViewPrompts& quickPromptsStore() {
    static QuickViewPrompts prompts;
    return prompts;
}

QCoro::Task<std::optional<QList<qint64>>> askQuickParticipants(QWidget* context,
                                                               state::ProviderContainer& store,
                                                               ScheduledActivity activity,
                                                               QList<qint64> chosen) {
    ParticipantSources sources = teamParticipantSources(store, context);
    const QString typeKey = activity.typeKeyOrName();
    auto picker = showParticipantsPicker(context, typeKey, activity.companyId, chosen, sources);
    co_return co_await std::move(picker);
}

void showQuickUpdateOutcome(QWidget* context, const UpdateActivityResult& result) {
    if (result.success())
        SnackBarHelper::showSuccess(context, uiText(&L::activityUpdated, "Activity updated!"));
    else
        SnackBarHelper::showError(
            context, result.errorMessage().value_or(uiText(&L::errorOccurred, "An error occurred")));
}

}  // namespace

void setQuickViewPrompts(QuickViewPrompts prompts) {
    quickPromptsStore() = std::move(prompts);
}

const QuickViewPrompts& quickViewPrompts() {
    QuickViewPrompts& prompts = quickPromptsStore();
    if (!prompts.schedule) prompts.schedule = &askQuickSchedule;
    if (!prompts.notes) prompts.notes = &askQuickNotes;
    if (!prompts.participants) prompts.participants = &askQuickParticipants;
    if (!prompts.cancellationReason) prompts.cancellationReason = &showActivityCancellationDialog;
    if (!prompts.confirmReopen) prompts.confirmReopen = &askQuickReopen;
    return prompts;
}

QString quickScheduleLabel(const ScheduledActivity& activity) {
    if (!activity.scheduledDate && !activity.scheduledTime) return uiText(&L::schedule, "Schedule");
    QStringList parts;
    if (activity.scheduledDate)
        parts << QLocale(uiTexts().locale().tag())
                     .toString(calendar_day::civilDate(*activity.scheduledDate), QStringLiteral("MMM d"));
    if (activity.scheduledTime) {
        parts << activity.formattedTime().value_or(*activity.scheduledTime);
        parts << QString::number(activity.durationMinutes.value_or(60)) + QLatin1Char(' ') +
                     uiText(&L::minutesAbbr, "min");
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

QCoro::Task<> quickEditSchedule(QWidget* context, state::ProviderContainer& container,
                                ScheduledActivity activity) {
    const QPointer<QWidget> view(context);
    const QDate current = activity.scheduledDate ? calendar_day::civilDate(*activity.scheduledDate)
                                                 : Clock::instance().now().date();
    auto ask =
        quickViewPrompts().schedule(context, current, activity.durationMinutes, activity.scheduledTime);
    const std::optional<ScheduleInfoResult> picked = co_await std::move(ask);
    if (!picked || !view) co_return;
    const bool sameDay = activity.scheduledDate && current == picked->scheduledDate;
    const bool sameTime = picked->scheduledTime == activity.scheduledTime;
    if (!sameDay || !sameTime) {
        auto move = applyCalendarActivityReschedule(
            view, container, activity,
            CalendarRescheduleRequest{picked->scheduledDate, picked->scheduledTime, !picked->scheduledTime});
        co_await std::move(move);
        if (!view) co_return;
    }
    if (picked->durationMinutes != activity.durationMinutes.value_or(60)) {
        Json fields = Json::object();
        fields["duration_minutes"] = picked->durationMinutes;
        auto update = updateActivity(container, activity.id, fields);
        UpdateActivityResult result = co_await std::move(update);
        if (!view) co_return;
        if (!result.success() && result.isCalendarWarning()) {
            auto question = ScheduleWarningDialog::show(view, result.warnings());
            const bool anyway = co_await std::move(question);
            if (!anyway || !view) co_return;
            fields["force_schedule"] = true;
            auto again = updateActivity(container, activity.id, fields);
            result = co_await std::move(again);
            if (!view) co_return;
        }
        if (!result.success()) {
            SnackBarHelper::showError(
                view, result.errorMessage().value_or(uiText(&L::errorOccurred, "An error occurred")));
            co_return;
        }
    }
    if (sameDay && sameTime) {
        invalidateFamily(container, calendarDataProvider);
        SnackBarHelper::showSuccess(view, uiText(&L::activityUpdated, "Activity updated!"));
    }
}

QCoro::Task<> quickAssignParticipants(QWidget* context, state::ProviderContainer& container,
                                      ScheduledActivity activity) {
    const QPointer<QWidget> view(context);
    QList<qint64> chosen;
    for (const User& person : activity.assignees()) {
        bool ok = false;
        const qint64 id = person.id.toLongLong(&ok);
        if (ok && id > 0) chosen.append(id);
    }
    auto ask = quickViewPrompts().participants(context, container, activity, chosen);
    const std::optional<QList<qint64>> picked = co_await std::move(ask);
    if (!picked || !view) co_return;
    Json ids = Json::array();
    for (qint64 id : *picked) ids.push_back(id);
    Json fields = Json::object();
    fields["participant_ids"] = ids;
    if (picked->isEmpty()) fields["assigned_to"] = nullptr;
    auto update = updateActivity(container, activity.id, fields);
    const UpdateActivityResult result = co_await std::move(update);
    // A schedule warning here is a failure like any other: no override is offered for people.
    if (view) showQuickUpdateOutcome(view, result);
}

QCoro::Task<> quickEditNotes(QWidget* context, state::ProviderContainer& container,
                             ScheduledActivity activity) {
    const QPointer<QWidget> view(context);
    auto ask = quickViewPrompts().notes(context, activity.notes.value_or(QString()));
    const std::optional<QString> typed = co_await std::move(ask);
    if (!typed || !view) co_return;
    Json fields = Json::object();
    fields["notes"] = typed->trimmed().toStdString();
    auto update = updateActivity(container, activity.id, fields);
    const UpdateActivityResult result = co_await std::move(update);
    if (view) showQuickUpdateOutcome(view, result);
}

}  // namespace hm
