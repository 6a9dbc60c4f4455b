#include "presentation/features/calendar/widgets/reschedule_prompts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <memory>

#include "core/state/provider_container.h"
#include "core/time/calendar_day.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/activity_actions.h"
#include "presentation/features/calendar/widgets/cascade_reschedule_dialog.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

constexpr int kRescheduleReasonMaxLength = 1000;

QCoro::Task<std::optional<QString>> askRescheduleReasonInDialog(QWidget* context) {
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("rescheduleReasonDialog"));
    dialog->setWindowTitle(uiText(&L::rescheduleReasonRequired, "Say why the date is changing"));
    dialog->setMinimumWidth(420);
    auto* column = new QVBoxLayout(dialog);
    auto* icon = new QLabel(dialog);
    icon->setPixmap(glyphPixmap(Glyph::editCalendar, 32, dialog->palette().color(QPalette::WindowText)));
    icon->setAlignment(Qt::AlignHCenter);
    column->addWidget(icon);
    auto* title = new QLabel(uiText(&L::rescheduleReasonRequired, "Say why the date is changing"), dialog);
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    styleLabel(title, TextRole::titleMedium);
    column->addWidget(title);
    auto* field = new QPlainTextEdit(dialog);
    field->setObjectName(QStringLiteral("rescheduleReasonField"));
    field->setPlaceholderText(
        uiText(&L::changeReasonHint, "Describe the reason for this change or reschedule..."));
    field->setFixedHeight(field->fontMetrics().lineSpacing() * 3 + 16);
    column->addWidget(field);
    auto* counter = new QLabel(dialog);
    counter->setAlignment(Qt::AlignRight);
    styleLabel(counter, TextRole::bodySmall);
    column->addWidget(counter);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole)
        ->setProperty("hmVariant", QStringLiteral("text"));
    QPushButton* confirm = buttons->addButton(uiText(&L::confirm, "Confirm"), QDialogButtonBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("primaryButton"));
    confirm->setEnabled(false);
    auto follow = [field, confirm, counter] {
        const QString text = field->toPlainText();
        if (text.size() > kRescheduleReasonMaxLength) {
            // Keep the first characters, as a field with a length limit would.
            const QSignalBlocker quiet(field);
            field->setPlainText(text.left(kRescheduleReasonMaxLength));
            field->moveCursor(QTextCursor::End);
        }
        const QString kept = field->toPlainText();
        counter->setText(QStringLiteral("%1/%2").arg(kept.size()).arg(kRescheduleReasonMaxLength));
        // The company asked for a reason: an empty one cannot be confirmed.
        confirm->setEnabled(!kept.trimmed().isEmpty());
    };
    QObject::connect(field, &QPlainTextEdit::textChanged, confirm, follow);
    follow();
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

QCoro::Task<std::optional<CascadeRescheduleResult>> askCascadeInDialog(QWidget* context,
                                                                       state::ProviderContainer& container,
                                                                       CascadeOffer offer) {
    auto shown = showCascadeRescheduleDialog(offer.activityId, context, std::move(offer.plan), offer.newDate,
                                             offer.newTime, offer.typeLabel, container);
    co_return co_await std::move(shown);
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
    if (clearTime) newTime.reset();
    if (!activity.scheduledDate || calendar_day::civilDate(*activity.scheduledDate) == newDate)
        co_return false;
    const QPointer<QWidget> view(context);
    auto preview =
        rescheduleCascadePreview(container, activity.id, QStringLiteral("preserve_gaps"), newDate, newTime);
    const std::optional<CascadePlan> plan = co_await std::move(preview);
    if (!view) co_return true;
    if (!plan || !plan->hasFollowers()) co_return false;
    CascadeOffer offer{activity.id, *plan, newDate, newTime,
                       activity_look::scheduledActivityTypeLabel(container, activity)};
    auto question = rescheduleQuestions().cascade(view, container, std::move(offer));
    const std::optional<CascadeRescheduleResult> answer = co_await std::move(question);
    if (!view || !answer) co_return true;
    if (!answer->apply) co_return false;
    auto apply = rescheduleCascadeApply(container, activity.id, answer->includeConfirmedIds, answer->mode,
                                        newDate, newTime);
    const CascadeApplyResult result = co_await std::move(apply);
    if (!view) co_return true;
    if (result.success)
        SnackBarHelper::showSuccess(view, uiTexts().cascadeRescheduledCount(result.appliedFollowers + 1));
    else
        SnackBarHelper::showError(
            view, result.errorMessage.value_or(uiText(&L::errorRescheduling, "Error rescheduling")));
    co_return true;
}

}  // namespace hm
