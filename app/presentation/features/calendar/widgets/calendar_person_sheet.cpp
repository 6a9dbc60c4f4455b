#include "presentation/features/calendar/widgets/calendar_person_sheet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/team/team_members_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/cards/subsection_header.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/selectors/team_role_label.h"
#include "presentation/common/states/empty_state.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;

QPushButton* personRoleChip(const QString& text, bool selected, const QColor& color, QWidget* parent) {
    auto* chip = new QPushButton(text, parent);
    chip->setObjectName(QStringLiteral("calendarPersonRole"));
    chip->setCheckable(true);
    chip->setChecked(selected);
    QColor tint = color;
    tint.setAlphaF(0.2);
    chip->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 14px; padding: 0 12px;"
                       " min-height: 0; min-width: 0; height: 28px; background: %2; color: %3;"
                       " font-weight: %4; }")
            .arg(hmColors(parent)[u"line"].name(),
                 selected ? tint.name(QColor::HexArgb) : hmColors(parent)[u"surface"].name(),
                 hmColors(parent)[u"ink"].name(), selected ? QStringLiteral("700") : QStringLiteral("500")));
    return chip;
}

}  // namespace

CalendarPersonSheet::CalendarPersonSheet(state::ProviderContainer& container, QString companyId,
                                         person_filter::PeopleChoice choice,
                                         std::function<void(person_filter::PeopleChoice)> onApply,
                                         QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , companyId_(std::move(companyId))
    , working_(std::move(choice))
    , onApply_(std::move(onApply))
    , watcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("calendarPersonSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 16);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(uiText(&L::filterByPerson, "Filter by person"), this);
    styleLabel(title, TextRole::titleMedium);
    header->addWidget(title, 1);
    clear_ = new QPushButton(uiText(&L::clearFilters, "Clear Filters"), this);
    clear_->setObjectName(QStringLiteral("calendarPersonClear"));
    clear_->setProperty("hmVariant", QStringLiteral("text"));
    connect(clear_, &QPushButton::clicked, this, [this] {
        working_ = {};
        redraw();
    });
    header->addWidget(clear_);
    column->addLayout(header);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("calendarPersonSearch"));
    search_->setPlaceholderText(uiText(&L::searchHint, "Search jobs, clients..."));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, [this] { redraw(); });
    column->addWidget(search_);

    roles_ = new QWidget(this);
    new QHBoxLayout(roles_);
    roles_->layout()->setContentsMargins(0, 4, 0, 4);
    column->addWidget(roles_);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    list_ = new QWidget(scroll);
    new QVBoxLayout(list_);
    scroll->setWidget(list_);
    column->addWidget(scroll, 1);

    apply_ = new QPushButton(this);
    apply_->setObjectName(QStringLiteral("calendarPersonApply"));
    apply_->setMinimumHeight(44);
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (onApply_) onApply_(working_);
    });
    column->addWidget(apply_);
    watcher_->watch(container_, teamMembersProvider(companyId_), [this](const auto&) { redraw(); });
}

void CalendarPersonSheet::setRoleFilter(std::optional<TeamRole> role) {
    role_ = role;
    redraw();
}

void CalendarPersonSheet::toggle(const TeamMember& member) {
    if (working_.ids.removeAll(member.userId) > 0) {
        working_.names.remove(member.userId);
    } else {
        working_.ids.append(member.userId);
        working_.names.insert(member.userId, person_filter::shortName(member.user->name));
    }
    redraw();
}

void CalendarPersonSheet::redraw() {
    clear_->setVisible(!working_.ids.isEmpty());
    apply_->setText(working_.ids.isEmpty() ? uiText(&L::allPeople, "All")
                                           : uiText(&L::apply, "Apply") + QStringLiteral(" (") +
                                                 QString::number(working_.ids.size()) + QLatin1Char(')'));
    auto* roleRow = static_cast<QHBoxLayout*>(roles_->layout());
    clearLayoutLater(roleRow);
    auto* listLayout = static_cast<QVBoxLayout*>(list_->layout());
    clearLayoutLater(listLayout);

    const auto team = container_.read(teamMembersProvider(companyId_));
    if (team.hasError() && !team.isLoading()) {
        roles_->hide();
        ErrorStateOptions failure;
        failure.message = uiText(&L::errorLoading, "Error loading");
        listLayout->addWidget(new ErrorState(failure, list_));
        return;
    }
    if (!team.hasValue()) {
        roles_->hide();
        listLayout->addWidget(new AppLoader(32, {}, {}, list_));
        return;
    }
    const QList<TeamMember> candidates = person_filter::candidates(team.value());
    const QList<TeamRole> present = person_filter::rolesPresent(candidates);
    roles_->setVisible(!present.isEmpty());
    if (!present.isEmpty()) {
        auto* all = personRoleChip(uiText(&L::all, "All"), !role_, hmColors(this)[u"ink"], roles_);
        connect(all, &QPushButton::clicked, this, [this] { setRoleFilter(std::nullopt); });
        roleRow->addWidget(all);
        for (TeamRole role : present) {
            auto* chip = personRoleChip(teamRoleLabel(role, uiTexts()), role_ == role,
                                        QColor::fromRgba(person_filter::roleColor(role)), roles_);
            connect(chip, &QPushButton::clicked, this, [this, role] {
                setRoleFilter(role_ == role ? std::nullopt : std::optional<TeamRole>(role));
            });
            roleRow->addWidget(chip);
        }
        roleRow->addStretch(1);
    }

    const QList<person_filter::RoleGroup> groups =
        person_filter::matching(candidates, search_->text(), role_);
    if (groups.isEmpty()) {
        auto* none = new QLabel(uiText(&L::backofficeNoMembers, "No members found"), list_);
        none->setObjectName(QStringLiteral("calendarPersonNone"));
        none->setAlignment(Qt::AlignCenter);
        none->setStyleSheet(QStringLiteral("color: %1;").arg(hmColors(this)[u"muted"].name()));
        listLayout->addWidget(none);
    }
    for (const person_filter::RoleGroup& group : groups) {
        if (groups.size() > 1) {
            SubsectionHeaderOptions heading;
            heading.title = teamRoleLabel(group.role, uiTexts());
            heading.color = QColor::fromRgba(person_filter::roleColor(group.role));
            auto* header = new SubsectionHeader(heading, list_);
            header->setObjectName(QStringLiteral("calendarPersonGroup"));
            listLayout->addWidget(header);
        }
        for (const TeamMember& member : group.members) {
            auto* row = new QWidget(list_);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 2, 0, 2);
            auto* box = new QCheckBox(row);
            box->setObjectName(QStringLiteral("calendarPerson:") + member.userId);
            box->setChecked(working_.ids.contains(member.userId));
            connect(box, &QCheckBox::clicked, this, [this, member] { toggle(member); });
            line->addWidget(box);
            line->addWidget(
                UserAvatar::small(member.user->name, member.user->avatar.value_or(QString()), row));
            auto* texts = new QVBoxLayout;
            texts->setSpacing(0);
            auto* name = new QLabel(member.user->name, row);
            name->setTextFormat(Qt::PlainText);
            texts->addWidget(name);
            auto* mail = new QLabel(member.user->email, row);
            mail->setTextFormat(Qt::PlainText);
            mail->setStyleSheet(
                QStringLiteral("color: %1; font-size: 12px;").arg(hmColors(this)[u"muted"].name()));
            texts->addWidget(mail);
            line->addLayout(texts, 1);
            listLayout->addWidget(row);
        }
    }
    listLayout->addStretch(1);
}

QCoro::Task<std::optional<person_filter::PeopleChoice>> showPeopleSheet(
    QWidget* context, double height,
    std::function<QWidget*(std::function<void(person_filter::PeopleChoice)>)> build) {
    auto applied = std::make_shared<std::optional<person_filter::PeopleChoice>>();
    auto shown = AppBottomSheet::show(
        context,
        [build, applied](AppBottomSheet* sheet) -> QWidget* {
            return build([sheet, applied](person_filter::PeopleChoice choice) {
                *applied = std::move(choice);
                sheet->finish(true);
            });
        },
        height, true);
    co_await std::move(shown);
    co_return *applied;
}

QCoro::Task<std::optional<person_filter::PeopleChoice>> CalendarPersonSheet::show(
    QWidget* context, state::ProviderContainer& container, QString companyId,
    person_filter::PeopleChoice current) {
    auto shown = showPeopleSheet(context, 0.6, [&container, companyId, current](auto onApply) -> QWidget* {
        return new CalendarPersonSheet(container, companyId, current, std::move(onApply));
    });
    co_return co_await std::move(shown);
}

}  // namespace hm
