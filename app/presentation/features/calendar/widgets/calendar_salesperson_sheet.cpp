#include "presentation/features/calendar/widgets/calendar_salesperson_sheet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "core/state/provider_container.h"
#include "core/state/watcher.h"
#include "data/state/team/team_members_state.h"
#include "l10n/app_localizations.h"
#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/feedback/app_loader.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/layout/layout_clearing.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/widgets/calendar_activity_opening.h"
#include "presentation/features/calendar/widgets/calendar_person_sheet.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {
using L = AppLocalizations;
}

CalendarSalespersonSheet::CalendarSalespersonSheet(state::ProviderContainer& container, QString companyId,
                                                   person_filter::PeopleChoice choice,
                                                   std::function<void(person_filter::PeopleChoice)> onApply,
                                                   QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , companyId_(std::move(companyId))
    , working_(std::move(choice))
    , watcher_(new state::Watcher(this)) {
    setObjectName(QStringLiteral("calendarSalespersonSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 16);
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(glyphIcon(Glyph::badge, 22, hmColors(this)[u"primary"]).pixmap(22, 22));
    header->addWidget(icon);
    auto* title = new QLabel(uiText(&L::salesperson, "Salesperson"), this);
    styleLabel(title, TextRole::titleMedium);
    title->setStyleSheet(QStringLiteral("font-weight: 700;"));
    header->addWidget(title, 1);
    clear_ = new QPushButton(uiText(&L::clear, "Clear"), this);
    clear_->setObjectName(QStringLiteral("calendarSalespersonClear"));
    clear_->setProperty("hmVariant", QStringLiteral("text"));
    connect(clear_, &QPushButton::clicked, this, [this] {
        working_ = {};
        redraw();
    });
    header->addWidget(clear_);
    column->addLayout(header);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    list_ = new QWidget(scroll);
    new QVBoxLayout(list_);
    scroll->setWidget(list_);
    column->addWidget(scroll, 1);
    apply_ = new QPushButton(uiText(&L::apply, "Apply"), this);
    apply_->setObjectName(QStringLiteral("calendarSalespersonApply"));
    apply_->setMinimumHeight(44);
    connect(apply_, &QPushButton::clicked, this, [this, onApply = std::move(onApply)] {
        if (onApply) onApply(working_);
    });
    column->addWidget(apply_);
    watcher_->watch(container_, teamMembersProvider(companyId_), [this](const auto&) { redraw(); });
}

void CalendarSalespersonSheet::redraw() {
    clear_->setVisible(!working_.ids.isEmpty());
    auto* listLayout = static_cast<QVBoxLayout*>(list_->layout());
    clearLayoutLater(listLayout);
    const auto team = container_.read(teamMembersProvider(companyId_));
    if (team.hasError() && !team.isLoading()) {
        auto* failed = new QLabel(calendarLoadErrorTitle(), list_);
        failed->setAlignment(Qt::AlignCenter);
        listLayout->addWidget(failed);
        return;
    }
    if (!team.hasValue()) {
        listLayout->addWidget(new AppLoader(32, {}, {}, list_));
        return;
    }
    for (const TeamMember& member : person_filter::salespeople(team.value())) {
        auto* row = new QWidget(list_);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        auto* box = new QCheckBox(row);
        box->setObjectName(QStringLiteral("calendarSalesperson:") + member.userId);
        box->setChecked(working_.ids.contains(member.userId));
        const QString id = member.userId;
        const QString name = member.user->name;
        connect(box, &QCheckBox::toggled, this, [this, id, name](bool on) {
            working_.ids.removeAll(id);
            working_.names.remove(id);
            if (on) {
                working_.ids.append(id);
                working_.names.insert(id, name);
            }
            clear_->setVisible(!working_.ids.isEmpty());
        });
        line->addWidget(box);
        line->addWidget(new UserAvatar(member.user->avatar.value_or(QString()), name, 16, row));
        auto* label = new QLabel(name, row);
        label->setTextFormat(Qt::PlainText);
        line->addWidget(label, 1);
        listLayout->addWidget(row);
    }
    listLayout->addStretch(1);
}

QCoro::Task<std::optional<person_filter::PeopleChoice>> CalendarSalespersonSheet::show(
    QWidget* context, state::ProviderContainer& container, QString companyId,
    person_filter::PeopleChoice current) {
    auto shown = showPeopleSheet(context, 0.5, [&container, companyId, current](auto onApply) -> QWidget* {
        return new CalendarSalespersonSheet(container, companyId, current, std::move(onApply));
    });
    co_return co_await std::move(shown);
}

}  // namespace hm
