#include "presentation/features/time_clock/edit_time_entry_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/state/watcher.h"
#include "core/time/clock.h"
#include "data/datasources/time_entry_datasource.h"
#include "data/json/json.h"
#include "data/models/team_member.h"
#include "data/state/auth/auth_notifier.h"
#include "data/state/team/team_members_state.h"
#include "data/state/time_clock/time_entry_holders.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/time_clock/time_clock_plain_button.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

namespace office = time_clock_office_rules;

constexpr char16_t kEditCoffeeGlyph = 0xeb44;

QCoro::Task<bool> confirmEntryDelete(QWidget* parent) {
    const AppLocalizations& t = uiTexts();
    const std::optional<bool> answer =
        co_await ConfirmationDialog::showDelete(parent, t.delete_(), t.deleteTimeEntryConfirmation());
    co_return answer.value_or(false);
}

// Every list and summary shows hours that changed; the review queue too unless an entry was only added.
void refreshEntryHolders(state::ProviderContainer& container, bool reviews) {
    for (const auto& member : timeEntryListProvider.liveMembers()) container.invalidate(member);
    for (const auto& member : timeEntrySummaryProvider.liveMembers()) container.invalidate(member);
    if (reviews) container.invalidate(pendingTimeEntryReviewsProvider);
}

QString editorNameOf(const TimeEntry& entry) {
    if (entry.editor && !entry.editor->name.isEmpty()) return entry.editor->name;
    if (entry.editHistory && entry.editHistory->get().is_array() && !entry.editHistory->get().empty()) {
        const Json& last = entry.editHistory->get().back();
        if (last.is_object()) {
            const auto name = last.find("edited_by_name");
            if (name != last.end() && name->is_string() && !name->get<std::string>().empty())
                return QString::fromStdString(name->get<std::string>());
        }
    }
    return {};
}

}  // namespace

EditTimeEntryDialog::EditTimeEntryDialog(state::ProviderContainer& container, std::optional<TimeEntry> entry,
                                         QString companyZone, Hooks hooks, QWidget* parent)
    : QDialog(parent)
    , container_(container)
    , entry_(std::move(entry))
    , zone_(std::move(companyZone))
    , hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("EditTimeEntryDialog"));
    if (!hooks_.pick) hooks_.pick = &DateTimePickerField::dialogPicker;
    if (!hooks_.confirmDelete) hooks_.confirmDelete = &confirmEntryDelete;
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    setWindowTitle(isCreate() ? t.addTimeEntry() : t.editTimeEntry());
    setFixedWidth(480);
    if (entry_) {
        times_.checkIn = office::wallClockOf(entry_->checkInAt, zone_);
        const auto shown = [this](const std::optional<DateTime>& instant) -> std::optional<QDateTime> {
            return instant ? std::optional<QDateTime>(office::wallClockOf(*instant, zone_)) : std::nullopt;
        };
        times_.checkOut = shown(entry_->checkOutAt);
        times_.breakStart = shown(entry_->breakStartAt);
        times_.breakEnd = shown(entry_->breakEndAt);
    } else {
        // Yesterday by the calendar, so that the night of a clock change still starts on the right day.
        const QDate yesterday = Clock::instance().now().toLocalTime().date().addDays(-1);
        times_.checkIn = office::wallClock(yesterday, QTime(8, 0));
        times_.checkOut = office::wallClock(yesterday, QTime(17, 0));
    }

    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    column->setSpacing(10);
    auto* title = new QLabel(windowTitle(), body);
    styleLabel(title, TextRole::titleLarge, {}, QFont::DemiBold);
    column->addWidget(title);
    if (isCreate()) {
        members_ = new QComboBox(body);
        members_->setObjectName(QStringLiteral("editEntryMember"));
        members_->setPlaceholderText(t.teamMember() + QStringLiteral(" *"));
        connect(members_, &QComboBox::activated, this,
                [this](int index) { chooseMember(members_->itemData(index).toString()); });
        membersNote_ = new QLabel(body);
        membersNote_->setWordWrap(true);
        column->addWidget(members_);
        column->addWidget(membersNote_);
        const signin::AuthState auth = container_.read(authProvider);
        const QString companyId = auth.user && auth.user->company ? auth.user->company->id : QString();
        auto* watcher = new state::Watcher(this);
        watcher->watch(container_, teamMembersProvider(companyId), [this](const auto&) { showMembers(); });
    } else if (entry_->reviewStatus == QStringLiteral("approved")) {
        auto* warning = new QLabel(t.confirmEditApproved(), body);
        warning->setObjectName(QStringLiteral("editEntryApprovedWarning"));
        warning->setWordWrap(true);
        warning->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 10px;")
                                   .arg(colors[u"danger-soft"].name(), colors[u"danger"].name()));
        column->addWidget(warning);
    }
    const std::pair<char16_t, QString> tileLooks[] = {{Glyph::login, t.checkInAt()},
                                                      {Glyph::freeBreakfast, t.breakStart()},
                                                      {kEditCoffeeGlyph, t.breakEnd()},
                                                      {Glyph::logout, t.checkOutAt()}};
    for (int which = 0; which < 4; ++which) {
        auto* tile = new QPushButton(body);
        tile->setObjectName(QStringLiteral("editEntryTime%1").arg(which));
        tile->setIcon(glyphIcon(tileLooks[which].first, 20, colors[u"primary"]));
        tile->setMinimumHeight(52);
        tile->setProperty("caption", tileLooks[which].second);
        stylePlainButton(
            tile,
            QStringLiteral(
                "QPushButton { text-align: left; padding: 6px 12px; min-height: 52px; border: 1px solid "
                "%1; border-radius: 10px; }")
                .arg(colors[u"line"].name()));
        connect(tile, &QPushButton::clicked, this, [this, which] { pickTime(which); });
        tiles_.append(tile);
        column->addWidget(tile);
    }
    auto* notesCaption = new QLabel(t.supplierNotes(), body);
    notes_ = new QPlainTextEdit(entry_ ? entry_->notes.value_or(QString()) : QString(), body);
    notes_->setObjectName(QStringLiteral("editEntryNotes"));
    notes_->setFixedHeight(56);
    column->addWidget(notesCaption);
    column->addWidget(notes_);
    reasonCaption_ = new QLabel(body);
    reason_ = new QPlainTextEdit(body);
    reason_->setObjectName(QStringLiteral("editEntryReason"));
    reason_->setFixedHeight(56);
    auto* help = new QLabel(t.editReasonHelp(), body);
    styleLabel(help, TextRole::bodySmall, colors[u"muted"]);
    column->addWidget(reasonCaption_);
    column->addWidget(reason_);
    column->addWidget(help);
    auto* settingsWatcher = new state::Watcher(this);
    settingsWatcher->watch(container_, calendarSettingsProvider(QString()), [this](const auto&) {
        const auto settings = container_.read(calendarSettingsProvider(QString()));
        const bool required = !settings.hasValue() || settings.value().requireTimeEditReason;
        reasonCaption_->setText(uiTexts().editReason() + (required ? QStringLiteral(" *") : QString()));
    });
    const auto settings = container_.read(calendarSettingsProvider(QString()));
    reasonCaption_->setText(t.editReason() + (!settings.hasValue() || settings.value().requireTimeEditReason
                                                  ? QStringLiteral(" *")
                                                  : QString()));
    if (entry_ && entry_->editedAt) {
        QString history =
            t.editedBy(editorNameOf(*entry_).isEmpty() ? QStringLiteral("?") : editorNameOf(*entry_),
                       timeText(office::wallClockOf(*entry_->editedAt, zone_)));
        if (entry_->editHistory && entry_->editHistory->get().is_array() &&
            !entry_->editHistory->get().empty())
            history += QStringLiteral("\n%1 edit(s)").arg(entry_->editHistory->get().size());
        auto* box = new QLabel(t.editHistory() + u'\n' + history, body);
        box->setObjectName(QStringLiteral("editEntryHistory"));
        box->setWordWrap(true);
        box->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 10px; color: %2;")
                               .arg(colors[u"surface-2"].name(), colors[u"muted"].name()));
        column->addWidget(box);
    }
    column->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    auto* actions = new QHBoxLayout;
    if (!isCreate()) {
        delete_ = new QPushButton(glyphIcon(Glyph::deleteOutline, 18, colors[u"danger"]), t.delete_(), this);
        delete_->setObjectName(QStringLiteral("editEntryDelete"));
        delete_->setProperty("hmVariant", QStringLiteral("textDanger"));
        connect(delete_, &QPushButton::clicked, this, [this] { confirmDelete(); });
        actions->addWidget(delete_);
    }
    actions->addStretch(1);
    cancel_ = new QPushButton(t.cancel(), this);
    cancel_->setProperty("hmVariant", QStringLiteral("text"));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    save_ = new QPushButton(t.save(), this);
    save_->setObjectName(QStringLiteral("editEntrySave"));
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    actions->addWidget(cancel_);
    actions->addWidget(save_);
    outer->addLayout(actions);
    showTimes();
    resize(480, 720);
}

QString EditTimeEntryDialog::timeText(const std::optional<QDateTime>& value) const {
    if (!value) return QStringLiteral("—");
    return QLocale().toString(*value, QStringLiteral("MMM d, yyyy · HH:mm"));
}

QString EditTimeEntryDialog::tileText(int which) const {
    const std::optional<QDateTime> values[] = {times_.checkIn, times_.breakStart, times_.breakEnd,
                                               times_.checkOut};
    return timeText(values[which]);
}

void EditTimeEntryDialog::showTimes() {
    for (int which = 0; which < tiles_.size(); ++which)
        tiles_[which]->setText(tiles_[which]->property("caption").toString() + u'\n' + tileText(which));
}

void EditTimeEntryDialog::showMembers() {
    const signin::AuthState auth = container_.read(authProvider);
    const QString companyId = auth.user && auth.user->company ? auth.user->company->id : QString();
    const auto value = container_.read(teamMembersProvider(companyId));
    const HmColors& colors = hmColors(this);
    members_->setVisible(value.hasValue());
    membersNote_->setVisible(!value.hasValue());
    if (!value.hasValue()) {
        membersNote_->setText(value.hasError() ? friendlyErrorMessage(value.error()) : QStringLiteral("…"));
        styleLabel(membersNote_, TextRole::bodySmall,
                   value.hasError() ? colors[u"danger"] : colors[u"muted"]);
        return;
    }
    QList<TeamMember> choices;
    for (const TeamMember& member : value.value())
        if (member.user && !member.isBlocked && !member.isPending) choices.append(member);
    std::sort(choices.begin(), choices.end(), [](const TeamMember& a, const TeamMember& b) {
        return a.user->name.compare(b.user->name, Qt::CaseInsensitive) < 0;
    });
    members_->clear();
    for (const TeamMember& member : choices) members_->addItem(member.user->name, member.userId);
    const int chosen = selectedUserId_ ? members_->findData(*selectedUserId_) : -1;
    members_->setCurrentIndex(chosen);
}

void EditTimeEntryDialog::chooseMember(const QString& userId) {
    selectedUserId_ = userId;
}

void EditTimeEntryDialog::setNotes(const QString& text) {
    notes_->setPlainText(text);
}

void EditTimeEntryDialog::setReason(const QString& text) {
    reason_->setPlainText(text);
}

void EditTimeEntryDialog::pickTime(int which) {
    if (saving_) return;
    QDateTime start = times_.checkIn;
    if (which == 1) start = times_.breakStart.value_or(times_.checkIn);
    if (which == 2) start = times_.breakEnd.value_or(times_.breakStart.value_or(times_.checkIn));
    if (which == 3) start = times_.checkOut.value_or(times_.breakEnd.value_or(times_.checkIn));
    const std::optional<QDateTime> picked = hooks_.pick(this, start);
    if (!picked) return;
    const QDateTime value = office::wallClock(picked->date(), picked->time());
    if (which == 0) times_ = office::movedShift(times_, value);
    if (which == 1) times_.breakStart = value;
    if (which == 2) times_.breakEnd = value;
    if (which == 3) times_.checkOut = value;
    showTimes();
}

void EditTimeEntryDialog::setSaving(bool saving) {
    saving_ = saving;
    save_->setEnabled(!saving);
    cancel_->setEnabled(!saving);
    if (delete_) delete_->setEnabled(!saving);
    if (members_) members_->setEnabled(!saving);
    save_->setText(saving ? QStringLiteral("…") : uiTexts().save());
}

QCoro::Task<bool> EditTimeEntryDialog::requireReason() {
    bool required = true;
    try {
        auto load = state::loadedValue(container_, calendarSettingsProvider(QString()));
        const CalendarSettings settings = co_await std::move(load);
        required = settings.requireTimeEditReason;
    } catch (...) {
        required = true;
    }
    co_return required;  // settings that cannot be read require a reason
}

QCoro::Task<void> EditTimeEntryDialog::save() {
    if (saving_) co_return;
    QPointer<EditTimeEntryDialog> self(this);
    const QString reason = reason_->toPlainText().trimmed();
    const bool required = co_await requireReason();
    if (!self) co_return;
    if (required && reason.isEmpty()) {
        SnackBarHelper::showError(this, uiTexts().editReasonRequired());
        co_return;
    }
    if (isCreate()) {
        co_await create(reason);
        co_return;
    }
    TimeEntryDatasource::EntryChanges changes;
    const auto changed = [this](const std::optional<QDateTime>& value,
                                const std::optional<DateTime>& recorded) -> std::optional<DateTime> {
        if (!value) return std::nullopt;
        const DateTime instant = office::instantOf(*value, zone_);
        if (recorded &&
            recorded->millisecondsSinceEpoch() / 60000 == instant.millisecondsSinceEpoch() / 60000)
            return std::nullopt;
        return instant;
    };
    changes.checkInAt = changed(times_.checkIn, entry_->checkInAt);
    changes.checkOutAt = changed(times_.checkOut, entry_->checkOutAt);
    changes.breakStartAt = changed(times_.breakStart, entry_->breakStartAt);
    changes.breakEndAt = changed(times_.breakEnd, entry_->breakEndAt);
    const QString notes = notes_->toPlainText().trimmed();
    if (notes != entry_->notes.value_or(QString())) changes.notes = notes;
    setSaving(true);
    state::ProviderContainer& container = container_;
    std::exception_ptr failure;
    try {
        const auto source = container.read(timeEntryDatasourceProvider());
        auto call = source->updateEntry(entry_->id, changes, reason);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) refreshEntryHolders(container, true);
    if (!self) co_return;
    if (failure) {
        setSaving(false);
        SnackBarHelper::showApiError(this, failure);
        co_return;
    }
    SnackBarHelper::showSuccess(parentWidget(), uiTexts().entryUpdated());
    accept();
}

QCoro::Task<void> EditTimeEntryDialog::create(QString reason) {
    const AppLocalizations& t = uiTexts();
    if (!selectedUserId_ || selectedUserId_->isEmpty()) {
        SnackBarHelper::showError(this, t.selectTeamMember());
        co_return;
    }
    if (!times_.checkOut || office::instantOf(*times_.checkOut, zone_).millisecondsSinceEpoch() <=
                                office::instantOf(times_.checkIn, zone_).millisecondsSinceEpoch()) {
        SnackBarHelper::showError(this, t.checkOutMustBeAfterCheckIn());
        co_return;
    }
    QPointer<EditTimeEntryDialog> self(this);
    state::ProviderContainer& container = container_;
    const auto instant = [this](const std::optional<QDateTime>& value) -> std::optional<DateTime> {
        return value ? std::optional<DateTime>(office::instantOf(*value, zone_)) : std::nullopt;
    };
    setSaving(true);
    std::exception_ptr failure;
    try {
        const auto source = container.read(timeEntryDatasourceProvider());
        const DateTime checkIn = office::instantOf(times_.checkIn, zone_);
        const DateTime checkOut = office::instantOf(*times_.checkOut, zone_);
        const QString notes = notes_->toPlainText().trimmed();
        const std::optional<DateTime> breakStart = instant(times_.breakStart);
        const std::optional<DateTime> breakEnd = instant(times_.breakEnd);
        auto call =
            source->createEntry(*selectedUserId_, checkIn, checkOut, reason, notes, breakStart, breakEnd);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        refreshEntryHolders(container, false);
        container.invalidate(teamClockStatusProvider);
    }
    if (!self) co_return;
    if (failure) {
        setSaving(false);
        SnackBarHelper::showApiError(this, failure);
        co_return;
    }
    SnackBarHelper::showSuccess(parentWidget(), t.timeEntryAdded());
    accept();
}

QCoro::Task<void> EditTimeEntryDialog::confirmDelete() {
    if (saving_ || !entry_) co_return;
    QPointer<EditTimeEntryDialog> self(this);
    const QString reason = reason_->toPlainText().trimmed();
    // Removing hours from payroll is an edit like any other: when the company asks why, so does a delete.
    const bool required = co_await requireReason();
    if (!self) co_return;
    if (required && reason.isEmpty()) {
        SnackBarHelper::showError(this, uiTexts().editReasonRequired());
        co_return;
    }
    const bool confirmed = co_await hooks_.confirmDelete(this);
    if (!self || !confirmed) co_return;
    state::ProviderContainer& container = container_;
    setSaving(true);
    std::exception_ptr failure;
    try {
        const auto source = container.read(timeEntryDatasourceProvider());
        auto call = source->deleteEntry(entry_->id, reason);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) refreshEntryHolders(container, true);
    if (!self) co_return;
    if (failure) {
        setSaving(false);
        SnackBarHelper::showApiError(this, failure);
        co_return;
    }
    accept();
}

}  // namespace hm
