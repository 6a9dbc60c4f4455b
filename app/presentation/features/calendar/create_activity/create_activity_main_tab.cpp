#include "presentation/features/calendar/create_activity/create_activity_main_tab.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "core/time/calendar_day.h"
#include "data/models/project/project_extensions.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/team/member_day_overrides_state.h"
#include "data/state/team/team_members_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/notes/note_format_bar.h"
#include "presentation/common/selectors/activity_type_field.h"
#include "presentation/common/selectors/address_autocomplete_field.h"
#include "presentation/common/selectors/geocoding_address_lookup.h"
#include "presentation/common/selectors/participants_selector_field.h"
#include "presentation/common/selectors/project_selector_field.h"
#include "presentation/common/selectors/project_selector_source.h"
#include "presentation/common/selectors/team_participant_sources.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/create_activity/activity_duration_row.h"
#include "presentation/features/calendar/create_activity/create_activity_fields.h"
#include "presentation/features/calendar/create_activity/google_sync_row.h"
#include "presentation/features/calendar/state/create_activity_form.h"
#include "presentation/features/calendar/state/create_activity_warnings.h"
#include "presentation/features/calendar/widgets/activity_area_phase_picker.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;
namespace fields = create_activity_fields;

std::optional<QString> createDialogCompanyId(state::ProviderContainer& container) {
    return container.read(currentCompanyIdProvider);
}

}  // namespace

CreateActivityMainTab::CreateActivityMainTab(state::ProviderContainer& container, CreateActivityForm& form,
                                             bool wide, std::function<void()> typeChanged, QWidget* parent)
    : QWidget(parent), container_(container), form_(form), typeChanged_(std::move(typeChanged)) {
    setObjectName(QStringLiteral("createActivityMainTab"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 8, 0, 0);
    outer->setSpacing(14);
    if (wide) {
        outer->addWidget(projectGroup());
        outer->addWidget(areaGroup());
        auto* columns = new QHBoxLayout;
        columns->setSpacing(24);
        auto* left = new QVBoxLayout;
        left->setSpacing(14);
        left->addWidget(typeGroup());
        left->addWidget(dateTimeGroup());
        left->addStretch(1);
        auto* right = new QVBoxLayout;
        right->setSpacing(14);
        right->addWidget(durationGroup());
        right->addWidget(addressNotesGroup());
        right->addWidget(participantsGroup());
        right->addWidget(new GoogleSyncRow(
            container_, form_.syncToGoogle, [this](bool on) { form_.syncToGoogle = on; }, this));
        right->addWidget(warningsBox());
        right->addStretch(1);
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);
        outer->addLayout(columns);
    } else {
        outer->addWidget(typeGroup());
        outer->addWidget(projectGroup());
        outer->addWidget(areaGroup());
        outer->addWidget(dateTimeGroup());
        outer->addWidget(durationGroup());
        outer->addWidget(addressNotesGroup());
        outer->addWidget(participantsGroup());
        outer->addWidget(new GoogleSyncRow(
            container_, form_.syncToGoogle, [this](bool on) { form_.syncToGoogle = on; }, this));
        outer->addWidget(warningsBox());
    }
    outer->addStretch(1);
    watchWarningInputs();
    refresh();
}

QWidget* CreateActivityMainTab::typeGroup() {
    QVBoxLayout* column = nullptr;
    QWidget* group = fields::group(this, &column);
    fields::addCaption(
        column, uiText(&L::activityType, "Activity Type"),
        uiText(&L::activityTypeHint,
               "Defines the type of work: measure, production, install, delivery, or follow-up."));
    column->addWidget(fields::typeField(
        container_, form_.typeKey,
        [this](const QString& key) {
            form_.typeKey = key;
            if (typeChanged_) typeChanged_();
        },
        group));
    return group;
}

QWidget* CreateActivityMainTab::projectGroup() {
    QVBoxLayout* column = nullptr;
    QWidget* group = fields::group(this, &column);
    fields::addCaption(
        column, QString(),
        uiText(&L::projectFieldHint, "Link to a job to track progress and automatically update its status."));
    ProjectSelectorOptions options;
    options.projectId = form_.projectId;
    options.projectName = form_.projectLabel;
    options.label = uiText(&L::projectOptional, "Job (Optional)");
    options.clientId = form_.clientId;
    options.onChanged = [this](const std::optional<Project>& project) {
        if (!project) {
            projectPicked(QString(), QString(), QString());
            return;
        }
        ProjectTexts texts;
        texts.translateProjectType = [](const QString& name, bool isSystem) {
            return uiTexts().translateProjectType(name, isSystem);
        };
        projectPicked(project->id, displayLabel(*project, texts), fullAddress(*project).value_or(QString()));
    };
    column->addWidget(new ProjectSelectorField(std::move(options), projectSelectorSource(container_), group));
    return group;
}

void CreateActivityMainTab::projectPicked(const QString& id, const QString& label, const QString& address) {
    form_.projectId = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    form_.projectLabel = id.isEmpty() ? std::nullopt : std::optional<QString>(label);
    form_.areaIds.clear();
    form_.phaseId.reset();
    projectAddress_ = id.isEmpty() ? QString() : address;
    // An address the user typed is never replaced by the job's.
    if (!id.isEmpty() && form_.address.trimmed().isEmpty() && !address.isEmpty()) {
        form_.address = address;
        if (address_) address_->lineEdit()->setText(address);
    }
    refreshAddressHint();
    rebuildAreas();
}

QWidget* CreateActivityMainTab::areaGroup() {
    auto* group = new QWidget(this);
    areaHost_ = new QVBoxLayout(group);
    areaHost_->setContentsMargins(0, 0, 0, 0);
    rebuildAreas();
    return group;
}

void CreateActivityMainTab::rebuildAreas() {
    if (!areaHost_) return;
    if (areas_) areas_->deleteLater();
    areas_ = new ActivityAreaPhasePicker(
        container_, form_.projectId, AreaPhaseChoice{form_.areaIds, form_.phaseId},
        [this](const AreaPhaseChoice& choice) {
            form_.areaIds = choice.areaIds;
            form_.phaseId = choice.phaseId;
            if (areas_) areas_->setChoice(choice);
        },
        areaHost_->parentWidget());
    areaHost_->addWidget(areas_);
}

QWidget* CreateActivityMainTab::dateTimeGroup() {
    QVBoxLayout* column = nullptr;
    QWidget* group = fields::group(this, &column);
    scheduleLaterRow_ = new QWidget(group);
    auto* laterColumn = new QVBoxLayout(scheduleLaterRow_);
    laterColumn->setContentsMargins(0, 0, 0, 0);
    scheduleLater_ =
        new QCheckBox(uiText(&L::scheduleLaterToggle, "No date yet, schedule later"), scheduleLaterRow_);
    scheduleLater_->setObjectName(QStringLiteral("scheduleLaterBox"));
    scheduleLater_->setChecked(form_.scheduleLater);
    connect(scheduleLater_, &QCheckBox::toggled, this, [this](bool on) {
        form_.scheduleLater = on;
        refresh();
    });
    laterColumn->addWidget(scheduleLater_);
    auto* laterHint =
        new QLabel(uiText(&L::scheduleLaterHint,
                          "Stays in the job schedule with no day set. Tap it to pick the date once "
                          "the client is ready."),
                   scheduleLaterRow_);
    laterHint->setWordWrap(true);
    styleLabel(laterHint, TextRole::bodySmall, hmColors(this)[u"muted"]);
    laterColumn->addWidget(laterHint);
    column->addWidget(scheduleLaterRow_);

    dateRow_ = new QWidget(group);
    auto* dateColumn = new QVBoxLayout(dateRow_);
    dateColumn->setContentsMargins(0, 0, 0, 0);
    fields::addCaption(
        dateColumn, uiText(&L::date, "Date"),
        uiText(&L::dateFieldHint,
               "Date when the activity will take place. Warnings will show if it falls on a holiday "
               "or non-work day."));
    dateBox_ = fields::dateBox([this] { return form_.date; },
                               [this](QDate picked) {
                                   form_.moveMainDate(picked);
                                   refresh();
                                   watchWarningInputs();
                               },
                               dateRow_);
    dateColumn->addWidget(dateBox_);
    column->addWidget(dateRow_);

    timeRow_ = new QWidget(group);
    auto* timeColumn = new QVBoxLayout(timeRow_);
    timeColumn->setContentsMargins(0, 0, 0, 0);
    fields::addCaption(
        timeColumn, uiText(&L::timeOptional, "Time (Optional)"),
        uiText(&L::timeFieldHint, "Start time. If outside work hours, a warning will be shown."));
    timeColumn->addWidget(fields::timeBox(
        form_.time,
        [this](std::optional<QTime> time) {
            form_.time = time;
            refreshWarnings();
        },
        timeRow_));
    column->addWidget(timeRow_);
    return group;
}

QWidget* CreateActivityMainTab::durationGroup() {
    QVBoxLayout* column = nullptr;
    QWidget* group = fields::group(this, &column);
    fields::addCaption(
        column, uiText(&L::duration, "Duration"),
        uiText(&L::durationFieldHint,
               "Estimated time to complete the activity. Used for planning and route optimization."));
    ActivityDurationRow::Callbacks callbacks;
    callbacks.unitChanged = [this](bool hours) { form_.durationInHours = hours; };
    callbacks.minutesChanged = [this](std::optional<int> minutes) { form_.durationMinutes = minutes; };
    callbacks.textChanged = [this](const QString& text) { form_.durationText = text; };
    column->addWidget(
        new ActivityDurationRow(form_.durationText, form_.durationInHours, std::move(callbacks), group));
    return group;
}

QWidget* CreateActivityMainTab::addressNotesGroup() {
    QVBoxLayout* column = nullptr;
    QWidget* group = fields::group(this, &column);
    auto* addressTitle = new QLabel(uiText(&L::activityAddressOptional, "Address (Optional)"), group);
    styleLabel(addressTitle, TextRole::titleSmall);
    column->addWidget(addressTitle);
    addressHint_ = new QLabel(group);
    addressHint_->setWordWrap(true);
    addressHint_->setTextFormat(Qt::PlainText);  // carries the job's address
    styleLabel(addressHint_, TextRole::bodySmall, hmColors(this)[u"muted"]);
    column->addWidget(addressHint_);
    AddressAutocompleteOptions options;
    options.prefixIcon = Glyph::locationOn;
    address_ = new AddressAutocompleteField(options, geocodingAddressLookup(container_), group);
    address_->lineEdit()->setText(form_.address);
    connect(address_->lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.address = text; });
    column->addWidget(address_);
    refreshAddressHint();

    notes_ = fields::addNotes(column, form_.notes, [this](const QString& text) { form_.notes = text; });
    return group;
}

void CreateActivityMainTab::refreshAddressHint() {
    if (!addressHint_) return;
    addressHint_->setText(
        form_.hasProject() && !projectAddress_.isEmpty()
            ? uiTexts().activityAddressHintWithAddress(projectAddress_)
            : uiText(&L::activityAddressHint,
                     "Where the activity will take place. Leave empty to use the job address."));
}

QWidget* CreateActivityMainTab::participantsGroup() {
    return fields::participantsField(
        container_, form_.participantIds, form_.typeKey,
        [this](const QList<qint64>& ids) {
            form_.participantIds = ids;
            refreshWarnings();
        },
        this);
}

QWidget* CreateActivityMainTab::warningsBox() {
    warningsBox_ = new QWidget(this);
    warningsBox_->setObjectName(QStringLiteral("calendarWarningsBox"));
    warningsBox_->setAttribute(Qt::WA_StyledBackground);
    warningsBox_->setStyleSheet(
        QStringLiteral("#calendarWarningsBox { background: rgba(255, 193, 7, 0.16); "
                       "border: 1px solid rgba(255, 193, 7, 0.6); border-radius: 8px; }"));
    auto* row = new QHBoxLayout(warningsBox_);
    row->setContentsMargins(12, 10, 12, 10);
    auto* icon = new QLabel(warningsBox_);
    icon->setPixmap(glyphPixmap(Glyph::warningAmber, 20, QColor::fromRgb(0x8C5A00)));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    auto* title = new QLabel(uiText(&L::calendarWarning, "Calendar Warning"), warningsBox_);
    title->setStyleSheet(QStringLiteral("color: #8C5A00; font-weight: 700;"));
    column->addWidget(title);
    warningsText_ = new QLabel(warningsBox_);
    warningsText_->setObjectName(QStringLiteral("calendarWarningsText"));
    warningsText_->setTextFormat(Qt::PlainText);  // holiday and member names come from data
    warningsText_->setWordWrap(true);
    styleLabel(warningsText_, TextRole::bodySmall);
    column->addWidget(warningsText_);
    row->addLayout(column, 1);
    warningsBox_->hide();
    return warningsBox_;
}

void CreateActivityMainTab::watchWarningInputs() {
    delete warningWatcher_;
    warningWatcher_ = new state::Watcher(this);
    const QString companyId = createDialogCompanyId(container_).value_or(QString());
    const QString weekStart = calendar_day::mondayOf(form_.date).toString(Qt::ISODate);
    auto changed = [this](const auto&) { refreshWarnings(); };
    warningWatcher_->watch(container_, calendarSettingsProvider(QString()), changed, false);
    warningWatcher_->watch(container_, teamMembersProvider(companyId), changed, false);
    warningWatcher_->watch(container_, memberDayOverridesProvider({companyId, weekStart}), changed, false);
    refreshWarnings();
}

void CreateActivityMainTab::refreshWarnings() {
    if (!warningsBox_) return;
    const QString companyId = createDialogCompanyId(container_).value_or(QString());
    const QString weekStart = calendar_day::mondayOf(form_.date).toString(Qt::ISODate);
    const auto settings = container_.read(calendarSettingsProvider(QString()));
    if (!settings.hasValue()) {
        warnings_.clear();
        warningsBox_->hide();
        return;
    }
    const auto team = container_.read(teamMembersProvider(companyId));
    const auto overrides = container_.read(memberDayOverridesProvider({companyId, weekStart}));
    warnings_ =
        createActivityCalendarWarnings(settings.value(), team.hasValue() ? team.value() : QList<TeamMember>(),
                                       overrides.hasValue() ? overrides.value() : QList<MemberDayOverride>(),
                                       PlannedActivitySlot{form_.date, form_.time, form_.participantIds});
    warningsText_->setText(warnings_.join(QLatin1Char('\n')));
    warningsBox_->setVisible(!warnings_.isEmpty());
}

void CreateActivityMainTab::refresh() {
    scheduleLaterRow_->setVisible(form_.linked.empty());
    dateRow_->setVisible(!form_.scheduleLater);
    timeRow_->setVisible(!form_.scheduleLater);
    dateBox_->setText(fields::dateBoxText(form_.date));
    refreshWarnings();
}

}  // namespace hm
