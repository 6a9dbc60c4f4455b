#include "presentation/features/calendar/create_activity/create_activity_fields.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/clock.h"
#include "core/utils/date_format_context.h"
#include "data/repositories/current_company_id_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/forms/date_prompt.h"
#include "presentation/common/forms/time_picker_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/notes/note_format_bar.h"
#include "presentation/common/selectors/activity_type_field.h"
#include "presentation/common/selectors/participants_selector_field.h"
#include "presentation/common/selectors/team_participant_sources.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/create_activity_form.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm::create_activity_fields {

QWidget* group(QWidget* parent, QVBoxLayout** column) {
    auto* box = new QWidget(parent);
    *column = new QVBoxLayout(box);
    (*column)->setContentsMargins(0, 0, 0, 0);
    (*column)->setSpacing(6);
    return box;
}

void addCaption(QBoxLayout* column, const QString& label, const QString& hint) {
    QWidget* host = column->parentWidget();
    if (!label.isEmpty()) {
        auto* title = new QLabel(label, host);
        styleLabel(title, TextRole::titleSmall);
        column->addWidget(title);
    }
    if (hint.isEmpty()) return;
    auto* note = new QLabel(hint, host);
    note->setWordWrap(true);
    styleLabel(note, TextRole::bodySmall, hmColors(host)[u"muted"]);
    column->addWidget(note);
}

ActivityTypeField* typeField(state::ProviderContainer& container, const QString& key,
                             std::function<void(const QString&)> changed, QWidget* parent) {
    ActivityTypeFieldOptions options;
    options.activityType = key;
    options.onChanged = std::move(changed);
    const auto colors = container.read(activityColorsProvider);
    if (colors.hasValue()) options.colors = colors.value();
    state::ProviderContainer* store = &container;
    QPointer<QWidget> owner(parent);
    options.loadCustomTypes = [store,
                               owner](std::function<void(ActivityTypeFieldOptions::TypesState)> publish) {
        if (!owner) return;
        auto* watcher = new state::Watcher(owner);
        watcher->watch(*store, companyActivityTypesProvider,
                       [publish](const ActivityTypeFieldOptions::TypesState& types) { publish(types); });
    };
    return new ActivityTypeField(std::move(options), parent);
}

QString dateBoxText(QDate date) {
    return date_text::withPattern(QDateTime(date, QTime(0, 0)), uiTexts().locale().tag(),
                                  QStringLiteral("EEE, d MMM yyyy"));
}

QPushButton* dateBox(std::function<QDate()> current, std::function<void(QDate)> picked, QWidget* parent) {
    auto* box = new QPushButton(dateBoxText(current()), parent);
    box->setObjectName(QStringLiteral("activityDateBox"));
    box->setProperty("hmVariant", QStringLiteral("outlined"));
    box->setIcon(glyphIcon(Glyph::event, 18, hmColors(parent)[u"muted"]));
    box->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 12px;"));
    QObject::connect(box, &QPushButton::clicked, box, [box, current, picked] {
        const QPointer<QPushButton> guard(box);
        const QDate date = current();
        // The coroutine takes its values as parameters: a lambda's captures die with the lambda.
        auto ask = [](QPointer<QPushButton> guard, QDate date,
                      std::function<void(QDate)> picked) -> QCoro::Task<> {
            const QDate today = Clock::instance().now().toLocalTime().date();
            auto picking = pickCalendarDate(guard, date, today.addDays(-30), today.addDays(365));
            const std::optional<QDate> chosen = co_await std::move(picking);
            if (!guard || !chosen) co_return;
            guard->setText(dateBoxText(*chosen));
            if (picked) picked(*chosen);
        };
        ask(guard, date, picked);
    });
    return box;
}

QWidget* timeBox(std::optional<QTime> time, std::function<void(std::optional<QTime>)> changed,
                 QWidget* parent) {
    TimePickerFieldOptions options;
    if (time) options.value = activityTimeText(*time);
    options.clearable = true;
    options.label = QString();
    options.onChanged = [changed](const std::optional<QString>& text) {
        if (!changed) return;
        if (!text) {
            changed(std::nullopt);
            return;
        }
        changed(TimePickerField::parse(*text));
    };
    auto* field = new TimePickerField(std::move(options), parent);
    field->setObjectName(QStringLiteral("activityTimeBox"));
    return field;
}

QWidget* participantsField(state::ProviderContainer& container, const QList<qint64>& ids,
                           const QString& typeKey, std::function<void(const QList<qint64>&)> changed,
                           QWidget* parent) {
    ParticipantsSelectorOptions options;
    options.selectedIds = ids;
    options.helperText = uiText(&AppLocalizations::participantsFieldHint,
                                "Team members who will participate in this activity. They will receive "
                                "notifications and reminders.");
    options.activityTypeKey = typeKey;
    options.onChanged = std::move(changed);
    state::ProviderContainer* store = &container;
    return new ParticipantsSelectorField(
        std::move(options), teamParticipantSources(container, parent),
        [store] { return store->read(currentCompanyIdProvider); }, parent);
}

QPlainTextEdit* addNotes(QVBoxLayout* column, const QString& text,
                         std::function<void(const QString&)> changed) {
    QWidget* host = column->parentWidget();
    addCaption(
        column, uiText(&AppLocalizations::notesOptional, "Notes (Optional)"),
        uiText(&AppLocalizations::notesFieldHint,
               "Additional info such as access instructions, service details, or notes for the team."));
    auto* notes = new QPlainTextEdit(host);
    notes->setObjectName(QStringLiteral("activityNotesField"));
    notes->setPlaceholderText(uiText(&AppLocalizations::addNotesHint, "Add notes..."));
    notes->setPlainText(text);
    notes->setFixedHeight(notes->fontMetrics().lineSpacing() * 3 + 18);
    QObject::connect(notes, &QPlainTextEdit::textChanged, notes, [notes, changed] {
        if (changed) changed(notes->toPlainText());
    });
    column->addWidget(new NoteFormatBar(notes, uiTexts(), host));
    column->addWidget(notes);
    return notes;
}

}  // namespace hm::create_activity_fields
