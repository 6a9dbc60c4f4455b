#include "presentation/common/selectors/team_member_selector_field.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include "presentation/common/forms/app_dropdown_field.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {

TeamMemberSelectorField::TeamMemberSelectorField(TeamMemberSelectorOptions options,
                                                 std::function<void(std::function<void(TeamState)>)> loadTeam,
                                                 QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    showTeam(TeamState::loading());
    if (loadTeam) {
        QPointer<TeamMemberSelectorField> self(this);
        loadTeam([self](TeamState state) {
            if (self) self->showTeam(state);
        });
    }
}

QList<TeamMember> TeamMemberSelectorField::offered(const QList<TeamMember>& team,
                                                   const std::optional<QString>& excludeUserId) {
    QList<TeamMember> kept;
    for (const TeamMember& member : team) {
        // A member without a user id could only be offered under an empty id, which would stand for
        // "Unassigned" or for nobody; such members are left out.
        if (!member.isActive || !member.user || member.userId.trimmed().isEmpty()) continue;
        if (excludeUserId && member.userId == *excludeUserId) continue;
        kept << member;
    }
    return kept;
}

void TeamMemberSelectorField::setSelectedUserId(const std::optional<QString>& userId) {
    options_.selectedUserId = userId;
    if (dropdown_) dropdown_->setValue(userId ? QVariant(*userId) : QVariant());
}

void TeamMemberSelectorField::clearContent() {
    if (content_) {
        layout()->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = nullptr;
    dropdown_ = nullptr;
}

void TeamMemberSelectorField::showTeam(const TeamState& state) {
    clearContent();
    const HmColors& colors = hmColors(this);
    if (state.isLoading() && !state.hasValue()) {
        auto* bar = new QProgressBar(this);
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(4);
        content_ = bar;
        shown_ = QStringLiteral("loading");
    } else if (state.hasError() && !state.isLoading()) {
        auto* message = new QLabel(uiTexts().errorLoadingTeam(), this);
        message->setTextFormat(Qt::PlainText);
        styleLabel(message, TextRole::bodySmall, colors[u"danger"]);
        content_ = message;
        shown_ = QStringLiteral("error");
    } else {
        const QList<TeamMember> members = offered(*state.valueOrNull(), options_.excludeUserId);
        if (members.isEmpty()) {
            shown_ = QStringLiteral("empty");
            return;
        }
        AppDropdownFieldOptions o;
        o.value = options_.selectedUserId ? QVariant(*options_.selectedUserId) : QVariant();
        o.label = options_.label.value_or(uiTexts().selectTeamMember());
        o.prefixIcon = Glyph::personSearch;
        o.onChanged = [this](const QVariant& value) {
            if (options_.onChanged)
                options_.onChanged(value.isNull() ? std::nullopt : std::optional<QString>(value.toString()));
        };
        if (options_.allowUnassigned)
            o.items << DropdownItem{QVariant(), uiTexts().unassigned(), std::nullopt, {}, true};
        for (const TeamMember& member : members) {
            DropdownItem item{member.userId, member.user->name, std::nullopt, {}, false};
            if (options_.showRole) item.secondLine = member.roleLabel.value_or(enumNameText(member.role));
            o.items << item;
        }
        dropdown_ = new AppDropdownField(std::move(o), this);
        content_ = dropdown_;
        shown_ = QStringLiteral("field");
    }
    layout()->addWidget(content_);
}

}  // namespace hm
