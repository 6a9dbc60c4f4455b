#include "presentation/features/calendar/create_activity/linked_activity_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "data/repositories/current_company_id_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/notes/note_format_bar.h"
#include "presentation/common/selectors/activity_type_field.h"
#include "presentation/common/selectors/participants_selector_field.h"
#include "presentation/common/selectors/team_participant_sources.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/create_activity/activity_duration_row.h"
#include "presentation/features/calendar/create_activity/create_activity_fields.h"
#include "presentation/features/calendar/create_activity/google_sync_row.h"
#include "presentation/features/calendar/state/create_activity_form.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;
namespace fields = create_activity_fields;

}  // namespace

LinkedActivityTab::LinkedActivityTab(state::ProviderContainer& container, CreateActivityForm& form, int index,
                                     bool wide, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), container_(container), form_(form), callbacks_(std::move(callbacks)) {
    setObjectName(QStringLiteral("linkedActivityTab"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 8, 0, 0);
    outer->setSpacing(12);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(uiTexts().linkedActivityNumber(index + 1), this);
    styleLabel(title, TextRole::titleMedium);
    header->addWidget(title, 1);
    auto* remove = new QPushButton(uiText(&L::remove, "Remove"), this);
    remove->setObjectName(QStringLiteral("removeLinkedActivity"));
    remove->setProperty("hmVariant", QStringLiteral("text"));
    remove->setIcon(glyphIcon(Glyph::deleteOutline, 18, hmColors(this)[u"danger"]));
    connect(remove, &QPushButton::clicked, this, [this] {
        if (callbacks_.removeRequested) callbacks_.removeRequested();
    });
    header->addWidget(remove);
    outer->addLayout(header);
    auto* hint = new QLabel(uiText(&L::createSisterActivityHint,
                                   "Schedule other activities along with this one (e.g. a crew day and an "
                                   "inspection for later dates)."),
                            this);
    hint->setWordWrap(true);
    styleLabel(hint, TextRole::bodySmall, hmColors(this)[u"muted"]);
    outer->addWidget(hint);
    QBoxLayout* groups = wide ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    groups->setSpacing(wide ? 24 : 12);
    groups->addWidget(typeDateGroup(index), 1, Qt::AlignTop);
    groups->addWidget(durationParticipantGroup(index), 1, Qt::AlignTop);
    outer->addLayout(groups);
    outer->addWidget(new GoogleSyncRow(
        container_, form_.linked[size_t(index)].syncToGoogle,
        [this, index](bool on) {
            if (index < int(form_.linked.size())) form_.linked[size_t(index)].syncToGoogle = on;
        },
        this));
    outer->addStretch(1);
}

QWidget* LinkedActivityTab::typeDateGroup(int index) {
    QVBoxLayout* column = nullptr;
    QWidget* group = fields::group(this, &column);
    LinkedActivityDraft& draft = form_.linked[size_t(index)];
    fields::addCaption(column, uiText(&L::activityType, "Activity Type"));
    column->addWidget(fields::typeField(
        container_, draft.typeKey,
        [this, index](const QString& key) {
            form_.linked[size_t(index)].typeKey = key;
            if (callbacks_.typeChanged) callbacks_.typeChanged();
        },
        group));
    fields::addCaption(column, uiText(&L::date, "Date"));
    QPushButton* dateBox =
        fields::dateBox([this, index] { return form_.linked[size_t(index)].date; },
                        [this, index](QDate picked) { form_.linked[size_t(index)].date = picked; }, group);
    column->addWidget(dateBox);
    fields::addCaption(column, uiText(&L::timeOptional, "Time (Optional)"));
    column->addWidget(fields::timeBox(
        draft.time, [this, index](std::optional<QTime> time) { form_.linked[size_t(index)].time = time; },
        group));
    return group;
}

QWidget* LinkedActivityTab::durationParticipantGroup(int index) {
    QVBoxLayout* column = nullptr;
    QWidget* group = fields::group(this, &column);
    LinkedActivityDraft& draft = form_.linked[size_t(index)];
    fields::addCaption(column, uiText(&L::duration, "Duration"));
    ActivityDurationRow::Callbacks callbacks;
    callbacks.unitChanged = [this, index](bool hours) {
        form_.linked[size_t(index)].durationInHours = hours;
    };
    callbacks.minutesChanged = [this, index](std::optional<int> minutes) {
        form_.linked[size_t(index)].durationMinutes = minutes;
    };
    callbacks.textChanged = [this, index](const QString& text) {
        form_.linked[size_t(index)].durationText = text;
    };
    column->addWidget(
        new ActivityDurationRow(draft.durationText, draft.durationInHours, std::move(callbacks), group));

    column->addWidget(fields::participantsField(
        container_, draft.participantIds, draft.typeKey,
        [this, index](const QList<qint64>& ids) { form_.linked[size_t(index)].participantIds = ids; },
        group));
    fields::addNotes(column, draft.notes,
                     [this, index](const QString& text) { form_.linked[size_t(index)].notes = text; });
    return group;
}

}  // namespace hm
