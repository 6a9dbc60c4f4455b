#include "presentation/features/calendar/widgets/reschedule_prompts.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "core/state/provider_container.h"
#include "core/time/calendar_day.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/shared/state/calendar_settings_state.h"

namespace hm {
namespace {

using L = AppLocalizations;

QCoro::Task<std::optional<QString>> askRescheduleReasonInDialog(QWidget* context) {
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("rescheduleReasonDialog"));
    dialog->setWindowTitle(uiText(&L::changeReason, "Reason for change"));
    auto* column = new QVBoxLayout(dialog);
    auto* title = new QLabel(uiText(&L::rescheduleReasonRequired, "Say why the date is changing"), dialog);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* field = new QPlainTextEdit(dialog);
    field->setPlaceholderText(
        uiText(&L::changeReasonHint, "Describe the reason for this change or reschedule..."));
    field->setFixedHeight(96);
    column->addWidget(field);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole)
        ->setProperty("hmVariant", QStringLiteral("text"));
    QPushButton* save = buttons->addButton(uiText(&L::save, "Save"), QDialogButtonBox::AcceptRole);
    save->setEnabled(false);
    // The company asked for a reason: an empty one cannot be saved.
    QObject::connect(field, &QPlainTextEdit::textChanged, save,
                     [field, save] { save->setEnabled(!field->toPlainText().trimmed().isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    field->setFocus();
    auto typed = std::make_shared<QString>();
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [typed, field] { *typed = field->toPlainText().trimmed(); });
    auto shown = runDialog(dialog);
    const int outcome = co_await std::move(shown);
    std::optional<QString> reason;
    if (outcome == QDialog::Accepted) reason = *typed;
    co_return reason;
}

QCoro::Task<std::optional<CascadeChoice>> askCascadeInDialog(QWidget* context, CascadePlan plan,
                                                             QString typeLabel, bool* dismissed) {
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("cascadeDialog"));
    dialog->setWindowTitle(uiText(&L::cascadeTitle, "Reschedule the following activities?"));
    dialog->setMinimumWidth(420);
    auto* column = new QVBoxLayout(dialog);
    auto* title = new QLabel(uiText(&L::cascadeTitle, "Reschedule the following activities?"), dialog);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    column->addWidget(title);
    auto* moved = new QLabel(typeLabel, dialog);
    moved->setTextFormat(Qt::PlainText);
    column->addWidget(moved);
    for (const CascadeChange& change : plan.changes) {
        auto* line = new QLabel(QStringLiteral("\u2022 ") + change.label + QStringLiteral(": ") +
                                    change.oldDate + QStringLiteral(" \u2192 ") + change.newDate,
                                dialog);
        line->setTextFormat(Qt::PlainText);
        column->addWidget(line);
    }
    QList<QPair<QCheckBox*, QString>> confirmedBoxes;
    const std::vector<CascadeChange> awaiting = plan.confirmedAwaiting();
    if (!awaiting.empty()) {
        column->addWidget(new QLabel(
            uiText(&L::cascadeConfirmedHeader, "Confirmed by the client — pick which to move"), dialog));
        for (const CascadeChange& change : awaiting) {
            auto* box = new QCheckBox(change.label + QStringLiteral(" (") + change.oldDate + QLatin1Char(')'),
                                      dialog);
            confirmedBoxes.append({box, change.id});
            column->addWidget(box);
        }
    }
    const std::vector<CascadeChange> locked = plan.locked();
    if (!locked.empty()) {
        column->addWidget(new QLabel(uiText(&L::cascadeLockedHeader, "Won't be moved"), dialog));
        for (const CascadeChange& change : locked) {
            auto* line = new QLabel(QStringLiteral("\u2022 ") + change.label, dialog);
            line->setTextFormat(Qt::PlainText);
            column->addWidget(line);
        }
    }
    auto* keepGaps = new QRadioButton(uiText(&L::cascadeModeKeepGaps, "Keep current spacing"), dialog);
    keepGaps->setChecked(true);
    auto* workflow =
        new QRadioButton(uiText(&L::cascadeModeWorkflow, "Use the company's standard flow"), dialog);
    column->addWidget(keepGaps);
    column->addWidget(workflow);
    auto* buttons = new QDialogButtonBox(dialog);
    auto* skip = buttons->addButton(uiText(&L::cascadeSkip, "Keep as is"), QDialogButtonBox::RejectRole);
    skip->setProperty("hmVariant", QStringLiteral("outlined"));
    auto* apply =
        buttons->addButton(uiText(&L::cascadeApply, "Reschedule all"), QDialogButtonBox::AcceptRole);
    auto skipped = std::make_shared<bool>(false);
    QObject::connect(skip, &QPushButton::clicked, dialog, [dialog, skipped] {
        *skipped = true;
        dialog->reject();
    });
    QObject::connect(apply, &QPushButton::clicked, dialog, &QDialog::accept);
    column->addWidget(buttons);
    // Read when the user decides, before the dialog goes.
    auto picked = std::make_shared<CascadeChoice>();
    QObject::connect(dialog, &QDialog::accepted, dialog, [picked, workflow, confirmedBoxes] {
        if (workflow->isChecked()) picked->mode = QStringLiteral("workflow");
        for (const auto& [box, id] : confirmedBoxes)
            if (box->isChecked()) picked->includeConfirmedIds.append(id);
    });
    auto shown = runDialog(dialog);
    const int outcome = co_await std::move(shown);
    std::optional<CascadeChoice> choice;
    if (outcome == QDialog::Accepted) choice = *picked;
    if (dismissed) *dismissed = !choice && !*skipped;
    co_return choice;
}

RescheduleQuestions& rescheduleQuestions() {
    static RescheduleQuestions questions{&askRescheduleReasonInDialog, &askCascadeInDialog};
    return questions;
}

}  // namespace

void setRescheduleQuestions(RescheduleQuestions questions) {
    if (!questions.reason) questions.reason = &askRescheduleReasonInDialog;
    if (!questions.cascade) questions.cascade = &askCascadeInDialog;
    rescheduleQuestions() = std::move(questions);
}

QCoro::Task<std::optional<QString>> askRescheduleReasonIfRequired(QWidget* context,
                                                                  state::ProviderContainer& container) {
    const auto settings = container.read(calendarSettingsProvider(QString()));
    if (!settings.hasValue() || !settings.value().requireRescheduleReason) co_return QString();
    auto question = rescheduleQuestions().reason(context);
    const std::optional<QString> reason = co_await std::move(question);
    if (!reason) co_return std::nullopt;
    co_return reason->trimmed();
}

QCoro::Task<bool> maybeOfferCascade(ScheduledActivity activity, bool clearTime, QWidget* context,
                                    QDate newDate, std::optional<QString> newTime,
                                    state::ProviderContainer& container) {
    if (!activity.scheduledDate || calendar_day::civilDate(*activity.scheduledDate) == newDate)
        co_return false;
    const QPointer<QWidget> view(context);
    auto preview = rescheduleCascadePreview(container, activity.id, QStringLiteral("preserve_gaps"), newDate,
                                            clearTime ? std::nullopt : newTime);
    const std::optional<CascadePlan> plan = co_await std::move(preview);
    if (!view) co_return true;
    if (!plan || !plan->hasFollowers()) co_return false;
    bool dismissed = false;
    auto question = rescheduleQuestions().cascade(
        view, *plan, activity_look::scheduledActivityTypeLabel(container, activity), &dismissed);
    const std::optional<CascadeChoice> choice = co_await std::move(question);
    if (!choice) co_return dismissed;
    auto apply = rescheduleCascadeApply(container, activity.id, choice->includeConfirmedIds, choice->mode,
                                        newDate, clearTime ? std::nullopt : newTime);
    const CascadeApplyResult result = co_await std::move(apply);
    if (!view) co_return true;
    if (result.success)
        SnackBarHelper::showSuccess(view, uiTexts().cascadeRescheduledCount(result.appliedFollowers + 1));
    else
        SnackBarHelper::showError(
            view, result.errorMessage.value_or(uiText(&L::activityRescheduled, "Activity rescheduled!")));
    co_return true;
}

}  // namespace hm
