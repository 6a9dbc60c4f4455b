#include "presentation/common/selectors/participant_picker_sheet.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "presentation/common/cards/subsection_header.h"
#include "presentation/common/colors/color_from_hex.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/forms/search_field.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/selectors/participant_groups.h"
#include "presentation/common/selectors/team_role_label.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

ParticipantPickerSheet::ParticipantPickerSheet(QList<qint64> initialIds, QString companyId,
                                               std::optional<QString> activityTypeKey,
                                               const ParticipantSources& sources, QWidget* parent)
    : QWidget(parent), localIds_(std::move(initialIds)), activityTypeKey_(std::move(activityTypeKey)) {
    const AppLocalizations& texts = uiTexts();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 16, 16);
    auto* title = new QLabel(texts.selectParticipants(), this);
    styleLabel(title, TextRole::titleMedium, {}, 600);
    auto* doneButton = new QPushButton(texts.done(), this);
    doneButton->setFlat(true);
    doneButton->setCursor(Qt::PointingHandCursor);
    connect(doneButton, &QPushButton::clicked, this, [this] { emit done(localIds_); });
    header->addWidget(title);
    header->addStretch();
    header->addWidget(doneButton);
    column->addLayout(header);

    auto* search = new SearchField([this](const QString& text) { setQuery(text); }, texts.search(), {}, this);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 8);
    searchRow->addWidget(search);
    column->addLayout(searchRow);
    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(hmColors(this)[u"line"].name()));
    column->addWidget(divider);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    listHost_ = new QWidget(scroll);
    list_ = new QVBoxLayout(listHost_);
    list_->setContentsMargins(0, 0, 0, 8);
    list_->setSpacing(0);
    scroll->setWidget(listHost_);
    column->addWidget(scroll, 1);

    rebuild();
    QPointer<ParticipantPickerSheet> self(this);
    if (sources.loadTeam)
        sources.loadTeam(companyId, [self](ParticipantTeamState state) {
            if (self) self->showTeam(state);
        });
    if (activityTypeKey_ && sources.loadDepartments)
        sources.loadDepartments(companyId, [self](QList<Department> departments) {
            if (self) self->showDepartments(departments);
        });
}

void ParticipantPickerSheet::showTeam(const ParticipantTeamState& state) {
    // While reloading or after a failure the last loaded list stays.
    if (const QList<TeamMember>* team = state.valueOrNull()) lastTeam_ = *team;
    teamLoading_ = state.isLoading();
    rebuild();
}

void ParticipantPickerSheet::showDepartments(const QList<Department>& departments) {
    departments_ = departments;
    rebuild();
}

void ParticipantPickerSheet::setQuery(const QString& query) {
    query_ = query;
    rebuild();
}

void ParticipantPickerSheet::toggle(qint64 userId, bool checked) {
    if (checked)
        localIds_.append(userId);
    else
        localIds_.removeOne(userId);
    rebuild();
}

void ParticipantPickerSheet::rebuild() {
    clearLayoutLater(list_);
    shownIds_.clear();
    headers_.clear();
    const AppLocalizations& texts = uiTexts();
    const QList<TeamMember> members = participants::pickable(lastTeam_.value_or(QList<TeamMember>{}));
    const QString q = query_.trimmed().toLower();
    QList<TeamMember> shown;
    for (const TeamMember& member : members)
        if (q.isEmpty() || participants::matches(member, q)) shown << member;

    if (!lastTeam_ && teamLoading_) {
        body_ = QStringLiteral("loading");
        list_->addStretch();
        list_->addWidget(new AppLoader(32), 0, Qt::AlignHCenter);
        list_->addStretch();
        return;
    }
    if (shown.isEmpty()) {
        body_ = members.isEmpty() ? QStringLiteral("no-members") : QStringLiteral("no-results");
        auto* message =
            new QLabel(members.isEmpty() ? texts.noTeamMembersAvailable() : texts.noResultsFound());
        styleLabel(message, TextRole::bodySmall, hmColors(this)[u"muted"]);
        list_->addStretch();
        list_->addWidget(message, 0, Qt::AlignHCenter);
        list_->addStretch();
        return;
    }
    body_ = QStringLiteral("list");
    const participants::Grouping grouping = participants::group(shown, departments_, activityTypeKey_);
    for (const participants::Group& group : grouping.groups) {
        if (group.department || grouping.showHeaders) {
            SubsectionHeaderOptions options;
            if (group.department) {
                options.title = group.department->name;
                const QColor colour = colorFromHex(group.department->color);
                options.color = group.department->color.isEmpty() ? QColor() : colour;
            } else {
                options.title = teamRoleLabel(group.role, texts);
                options.color = teamRoleColor(group.role);
            }
            options.padding = QMargins(16, 8, 16, 4);
            headers_ << options.title;
            list_->addWidget(new SubsectionHeader(options, listHost_));
        }
        for (const TeamMember& member : group.members) {
            const qint64 id = participants::userIdOf(member).value_or(0);
            shownIds_ << id;
            list_->addWidget(memberRow(member, id));
        }
    }
    list_->addStretch();
}

QWidget* ParticipantPickerSheet::memberRow(const TeamMember& member, qint64 userId) {
    auto* row = new QWidget(listHost_);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 4, 16, 4);
    layout->setSpacing(12);
    const QString name = member.user ? member.user->name : QString();
    layout->addWidget(
        UserAvatar::small(name, member.user ? member.user->avatar.value_or(QString()) : QString(), row));
    auto* text = new QVBoxLayout;
    text->setSpacing(0);
    auto* title = new QLabel(name, row);
    title->setTextFormat(Qt::PlainText);
    styleLabel(title, TextRole::bodyMedium);
    QStringList details{member.user ? member.user->email : QString()};
    if (member.departmentName && !member.departmentName->isEmpty()) details << *member.departmentName;
    if (member.facilityName && !member.facilityName->isEmpty()) details << *member.facilityName;
    auto* subtitle = new QLabel(details.join(QStringLiteral(" · ")), row);
    subtitle->setTextFormat(Qt::PlainText);
    styleLabel(subtitle, TextRole::bodySmall, hmColors(this)[u"muted"]);
    text->addWidget(title);
    text->addWidget(subtitle);
    layout->addLayout(text, 1);
    auto* check = new QCheckBox(row);
    check->setChecked(localIds_.contains(userId));
    check->setAccessibleName(name);
    // The rebuild only hides this row and deletes it later, so the click finishes on a live widget.
    connect(check, &QCheckBox::toggled, this, [this, userId](bool on) { toggle(userId, on); });
    layout->addWidget(check);
    return row;
}

QCoro::Task<std::optional<QList<qint64>>> showParticipantsPicker(QWidget* context,
                                                                 std::optional<QString> activityTypeKey,
                                                                 QString companyId, QList<qint64> ids,
                                                                 ParticipantSources sources) {
    AppBottomSheet::Builder builder = [=](AppBottomSheet* sheet) -> QWidget* {
        auto* picker = new ParticipantPickerSheet(ids, companyId, activityTypeKey, sources);
        QObject::connect(picker, &ParticipantPickerSheet::done, sheet, [sheet](const QList<qint64>& chosen) {
            sheet->finish(QVariant::fromValue(chosen));
        });
        return picker;
    };
    const std::optional<QVariant> result = co_await AppBottomSheet::show(context, builder, 0.6, true);
    if (!result || !result->canConvert<QList<qint64>>()) co_return std::nullopt;
    co_return result->value<QList<qint64>>();
}

}  // namespace hm
