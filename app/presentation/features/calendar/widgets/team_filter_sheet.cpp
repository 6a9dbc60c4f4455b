#include "presentation/features/calendar/widgets/team_filter_sheet.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/dialogs/confirmation_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/wrap_layout.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/state/week_schedule_prefs_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QCoro::Task<std::optional<QString>> askPresetNameInDialog(QWidget* context) {
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("presetNameDialog"));
    dialog->setWindowTitle(uiText(&L::savePreset, "Save preset"));
    auto* column = new QVBoxLayout(dialog);
    auto* title = new QLabel(uiText(&L::savePreset, "Save preset"), dialog);
    styleLabel(title, TextRole::titleMedium);
    column->addWidget(title);
    auto* field = new QLineEdit(dialog);
    field->setPlaceholderText(uiText(&L::presetName, "Preset name"));
    field->setMaxLength(40);
    column->addWidget(field);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(uiText(&L::cancel, "Cancel"), QDialogButtonBox::RejectRole)
        ->setProperty("hmVariant", QStringLiteral("text"));
    buttons->addButton(uiText(&L::save, "Save"), QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(field, &QLineEdit::returnPressed, dialog, &QDialog::accept);
    column->addWidget(buttons);
    field->setFocus();
    auto typed = std::make_shared<QString>();
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [typed, field] { *typed = field->text().trimmed(); });
    auto shown = runDialog(dialog);
    const int outcome = co_await std::move(shown);
    if (outcome != QDialog::Accepted || typed->isEmpty()) co_return std::nullopt;
    co_return *typed;
}

TeamFilterSheet::NameQuestion& presetNameQuestion() {
    static TeamFilterSheet::NameQuestion question;
    return question;
}

QPushButton* teamFilterChip(const QString& text, char16_t glyph, QWidget* parent) {
    auto* chip = new QPushButton(glyphIcon(glyph, 16, hmColors(parent)[u"ink"]), text, parent);
    chip->setProperty("hmVariant", QStringLiteral("outlined"));
    return chip;
}

}  // namespace

std::vector<std::pair<QString, QList<qint64>>> teamFilterGroups(const std::vector<MemberSchedule>& members) {
    std::vector<std::pair<QString, QList<qint64>>> groups;
    auto add = [&groups](const std::optional<QString>& name, qint64 id) {
        if (!name || name->isEmpty()) return;
        for (auto& [group, ids] : groups)
            if (group == *name) {
                ids.append(id);
                return;
            }
        groups.emplace_back(*name, QList<qint64>{id});
    };
    for (const MemberSchedule& member : members) {
        add(member.departmentName, member.userId);
        add(member.facilityName, member.userId);
    }
    return groups;
}

TeamFilterSheet::TeamFilterSheet(state::ProviderContainer& container, std::vector<MemberSchedule> members,
                                 QWidget* parent)
    : QWidget(parent), container_(container), members_(std::move(members)) {
    setObjectName(QStringLiteral("teamFilterSheet"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 0, 20, 16);
    outer->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    body_ = new QVBoxLayout;
    outer->addLayout(body_, 1);
    auto* watcher = new state::Watcher(this);
    watcher->watch(container_, weekSchedulePrefsProvider, [this](const auto&) { rebuild(); });
}

void TeamFilterSheet::setNameQuestion(NameQuestion question) {
    presetNameQuestion() = std::move(question);
}

QList<qint64> TeamFilterSheet::allIds() const {
    QList<qint64> ids;
    for (const MemberSchedule& member : members_) ids.append(member.userId);
    return ids;
}

void TeamFilterSheet::run(std::function<QCoro::Task<>()> action) {
    // The coroutine takes its values as parameters: a lambda's captures die with the lambda.
    auto running = [](QPointer<TeamFilterSheet> self, std::function<QCoro::Task<>()> work) -> QCoro::Task<> {
        std::optional<QString> failure;
        try {
            auto task = work();
            co_await std::move(task);
        } catch (const std::exception& error) {
            failure = friendlyErrorMessage(error);
        }
        if (failure && self) SnackBarHelper::showError(self, *failure);
    };
    running(QPointer<TeamFilterSheet>(this), std::move(action));
}

void TeamFilterSheet::rebuild() {
    if (content_) content_->deleteLater();
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const auto held = container_.read(weekSchedulePrefsProvider);
    const WeekSchedulePrefs prefs = held.hasValue() && !held.hasError() ? held.value() : WeekSchedulePrefs{};
    QList<qint64> visible;
    for (const MemberSchedule& member : members_)
        if (prefs.isVisible(member.userId)) visible.append(member.userId);
    const QList<qint64> everybody = allIds();
    auto notifier = [this] { return container_.notifier(weekSchedulePrefsProvider); };

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(uiText(&L::teamMembers, "Team Members"), content_);
    styleLabel(title, TextRole::titleMedium);
    header->addWidget(title);
    count_ = QStringLiteral("%1/%2").arg(visible.size()).arg(members_.size());
    auto* count = new QLabel(count_, content_);
    styleLabel(count, TextRole::bodyMedium, hmColors(this)[u"muted"]);
    header->addWidget(count, 1);
    auto* showAll = new QPushButton(uiText(&L::showAll, "Show All"), content_);
    showAll->setObjectName(QStringLiteral("teamShowAll"));
    showAll->setProperty("hmVariant", QStringLiteral("text"));
    showAll->setEnabled(visible.size() < qsizetype(members_.size()));
    connect(showAll, &QPushButton::clicked, this,
            [this, notifier] { run([notifier] { return notifier()->showAll(); }); });
    header->addWidget(showAll);
    column->addLayout(header);

    const auto groups = teamFilterGroups(members_);
    if (!groups.empty()) {
        auto* wrapHost = new QWidget(content_);
        auto* wrap = new WrapLayout(wrapHost, 8, 8);
        wrap->setContentsMargins(0, 0, 0, 0);
        for (const auto& [name, ids] : groups) {
            auto* chip = teamFilterChip(name + QStringLiteral(" (") + QString::number(ids.size()) + u')',
                                        Glyph::tune, wrapHost);
            const QList<qint64> shown = ids;
            connect(chip, &QPushButton::clicked, this, [this, notifier, shown, everybody] {
                run([notifier, shown, everybody] { return notifier()->showOnly(shown, everybody); });
            });
            wrap->addWidget(chip);
        }
        column->addWidget(wrapHost);
    }

    auto* presetsRow = new QHBoxLayout;
    auto* presetsTitle = new QLabel(uiText(&L::presets, "Presets"), content_);
    styleLabel(presetsTitle, TextRole::titleSmall);
    presetsRow->addWidget(presetsTitle, 1);
    auto* save = new QPushButton(uiText(&L::savePreset, "Save preset"), content_);
    save->setObjectName(QStringLiteral("teamSavePreset"));
    save->setProperty("hmVariant", QStringLiteral("text"));
    save->setEnabled(!visible.isEmpty());
    connect(save, &QPushButton::clicked, this, [this, notifier, visible] {
        auto ask = [](QPointer<TeamFilterSheet> self,
                      std::function<std::shared_ptr<WeekSchedulePrefsNotifier>()> prefs,
                      QList<qint64> shown) -> QCoro::Task<> {
            auto question = presetNameQuestion() ? presetNameQuestion()(self) : askPresetNameInDialog(self);
            const std::optional<QString> name = co_await std::move(question);
            if (!self || !name) co_return;
            const QString chosen = *name;
            self->run([prefs, chosen, shown] { return prefs()->savePreset(chosen, shown); });
        };
        ask(QPointer<TeamFilterSheet>(this), notifier, visible);
    });
    presetsRow->addWidget(save);
    column->addLayout(presetsRow);
    if (prefs.presets.empty()) {
        auto* none = new QLabel(uiText(&L::noPresetsSavedYet, "No presets saved yet"), content_);
        styleLabel(none, TextRole::bodySmall, hmColors(this)[u"muted"]);
        column->addWidget(none);
    } else {
        auto* wrapHost = new QWidget(content_);
        auto* wrap = new WrapLayout(wrapHost, 8, 8);
        wrap->setContentsMargins(0, 0, 0, 0);
        for (const WeekSchedulePreset& preset : prefs.presets) {
            auto* chip = new QWidget(wrapHost);
            auto* chipRow = new QHBoxLayout(chip);
            chipRow->setContentsMargins(0, 0, 0, 0);
            chipRow->setSpacing(0);
            auto* apply = teamFilterChip(
                preset.name + QStringLiteral(" (") + QString::number(preset.userIds.size()) + u')',
                Glyph::people, chip);
            const QList<qint64> ids(preset.userIds.begin(), preset.userIds.end());
            connect(apply, &QPushButton::clicked, this, [this, notifier, ids, everybody] {
                run([notifier, ids, everybody] { return notifier()->showOnly(ids, everybody); });
            });
            auto* remove = new QPushButton(QStringLiteral("\u00d7"), chip);
            remove->setProperty("hmVariant", QStringLiteral("text"));
            remove->setFixedWidth(28);
            const QString name = preset.name;
            connect(remove, &QPushButton::clicked, this, [this, notifier, name] {
                run([notifier, name] { return notifier()->deletePreset(name); });
            });
            chipRow->addWidget(apply);
            chipRow->addWidget(remove);
            wrap->addWidget(chip);
        }
        column->addWidget(wrapHost);
    }
    auto* divider = new QFrame(content_);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    auto* scroll = new QScrollArea(content_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* list = new QWidget(scroll);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    for (const MemberSchedule& member : members_) {
        auto* row = new QHBoxLayout;
        auto* box = new QCheckBox(list);
        box->setObjectName(QStringLiteral("teamMember:%1").arg(member.userId));
        box->setChecked(prefs.isVisible(member.userId));
        const qint64 id = member.userId;
        connect(box, &QCheckBox::toggled, this,
                [this, notifier, id] { run([notifier, id] { return notifier()->toggleMember(id); }); });
        row->addWidget(box);
        row->addWidget(UserAvatar::small(member.name, member.avatar.value_or(QString()), list));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* name = new QLabel(member.name, list);
        name->setTextFormat(Qt::PlainText);
        texts->addWidget(name);
        QStringList where;
        if (member.departmentName && !member.departmentName->isEmpty()) where << *member.departmentName;
        if (member.facilityName && !member.facilityName->isEmpty()) where << *member.facilityName;
        if (!where.isEmpty()) {
            auto* second = new QLabel(where.join(QStringLiteral(" \u00b7 ")), list);
            second->setTextFormat(Qt::PlainText);
            styleLabel(second, TextRole::bodySmall, hmColors(this)[u"muted"]);
            texts->addWidget(second);
        }
        row->addLayout(texts, 1);
        rows->addLayout(row);
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    body_->addWidget(content_);
}

QCoro::Task<> showTeamFilterSheet(QWidget* context, state::ProviderContainer& container,
                                  std::vector<MemberSchedule> members) {
    auto shown = AppBottomSheet::showSimple(context, [&container, members](AppBottomSheet*) -> QWidget* {
        return new TeamFilterSheet(container, members);
    });
    co_await std::move(shown);
}

}  // namespace hm
