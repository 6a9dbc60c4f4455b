#include "presentation/features/messages/mention_overlay.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/messages/messages_l10n.h"
#include "presentation/theme/app_theme.h"

namespace hm {

MentionOverlay::MentionOverlay(QList<TeamMember> members, Handlers handlers, QWidget* parent)
    : QWidget(parent), members_(std::move(members)), handlers_(std::move(handlers)) {
    setObjectName(QStringLiteral("mentionOverlay"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("mentionList"));
    list_->setMaximumHeight(200);
    list_->setFocusPolicy(Qt::NoFocus);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(list_->row(item)); });
    column->addWidget(list_);
    setQuery(QString());
}

QList<TeamMember> MentionOverlay::adminGroup(const QList<TeamMember>& members) {
    QList<TeamMember> admins;
    for (const TeamMember& member : members) {
        const bool lead = member.role == TeamRole::owner || member.role == TeamRole::admin;
        if (lead && member.isActive && !member.isPending && !member.isBlocked && member.user)
            admins << member;
    }
    return admins;
}

QList<TeamMember> MentionOverlay::matching(const QList<TeamMember>& members, const QString& query) {
    const QString wanted = query.toLower();
    QList<TeamMember> found;
    for (const TeamMember& member : members) {
        if (!member.user) continue;
        if (wanted.isEmpty() || member.user->name.toLower().contains(wanted)) found << member;
    }
    return found;
}

void MentionOverlay::setQuery(const QString& query) {
    const AppLocalizations& t = uiTexts();
    const ColorScheme& scheme = AppTheme::current().scheme;
    list_->clear();
    const QList<TeamMember> admins = adminGroup(members_);
    const QString label = MessagesL10n::mentionAdmins(t);
    groupShown_ = admins.size() >= 2 && label.toLower().startsWith(query.toLower());
    if (groupShown_) {
        auto* item = new QListWidgetItem(
            glyphIcon(Glyph::groups, 20, scheme.primary),
            label + QStringLiteral("\n") + MessagesL10n::mentionAdminsSubtitle(t, int(admins.size())));
        list_->addItem(item);
    }
    shown_ = matching(members_, query);
    for (const TeamMember& member : shown_) {
        const QString role = member.roleLabel.value_or(enumJsonText(member.role));
        list_->addItem(new QListWidgetItem(glyphIcon(Glyph::person, 20, scheme.onSurfaceVariant),
                                           member.user->name + QStringLiteral("  ·  ") + role));
    }
    if (list_->count() == 0) {
        auto* none = new QListWidgetItem(t.backofficeNoMembers());
        none->setFlags(Qt::NoItemFlags);
        list_->addItem(none);
    } else {
        list_->setCurrentRow(0);
    }
}

bool MentionOverlay::chooseCurrent() {
    const int row = list_->currentRow();
    if (row < 0 || !(list_->item(row)->flags() & Qt::ItemIsEnabled)) return false;
    choose(row);
    return true;
}

void MentionOverlay::choose(int row) {
    if (groupShown_) {
        if (row == 0) {
            if (handlers_.onGroupSelected)
                handlers_.onGroupSelected(MessagesL10n::mentionAdmins(uiTexts()), adminGroup(members_));
            return;
        }
        --row;
    }
    if (row >= 0 && row < shown_.size() && handlers_.onMemberSelected)
        handlers_.onMemberSelected(shown_[row]);
}

}  // namespace hm
