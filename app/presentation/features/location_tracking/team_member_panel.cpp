#include "presentation/features/location_tracking/team_member_panel.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "presentation/common/dialogs/app_bottom_sheet.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/location_tracking/team_map_layout.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

QColor teamDotColor(const TeamMemberLocation& member, const DateTime& now, bool isCurrentUser) {
    if (isCurrentUser) return QColor::fromRgba(TeamMapLayout::kOnline);
    return TeamMapLayout::markerColor(member, now, {});
}

QString teamFirstName(const TeamMemberLocation& member) {
    const QString name = member.name.value_or(QString()).trimmed();
    return name.isEmpty() ? QStringLiteral("?") : name.section(u' ', 0, 0);
}

}  // namespace

TeamMemberPanel::TeamMemberPanel(const QList<TeamMemberLocation>& team, const DateTime& now,
                                 const QString& currentUserId,
                                 std::function<void(const TeamMemberLocation&)> tapped, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("team-member-panel"));
    const AppLocalizations& t = uiTexts();
    const HmColors& colors = hmColors(this);
    setStyleSheet(QStringLiteral("QFrame#team-member-panel { background: %1; border-top-left-radius: 16px;"
                                 " border-top-right-radius: 16px; border: 1px solid %2; }")
                      .arg(colors[u"surface"].name(), colors[u"line"].name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 12);
    column->setSpacing(6);
    column->addWidget(AppBottomSheet::dragHandle(this), 0, Qt::AlignHCenter);
    auto* count = new QLabel(TeamMapLayout::countLine(team, now), this);
    count->setObjectName(QStringLiteral("team-count"));
    styleLabel(count, TextRole::titleSmall, {}, QFont::DemiBold);
    column->addWidget(count);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(84);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* strip = new QWidget(scroll);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const QString language = t.locale().languageCode;
    for (const TeamMemberLocation& member : TeamMapLayout::sorted(team, now)) {
        const bool isCurrentUser = !currentUserId.isEmpty() && member.userId == currentUserId;
        auto* tile = new QPushButton(strip);
        tile->setObjectName(QStringLiteral("team-tile-") + member.userId);
        tile->setFlat(true);
        tile->setFixedSize(64, 84);
        tile->setCursor(TeamMapLayout::hasPosition(member) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        auto* tileColumn = new QVBoxLayout(tile);
        tileColumn->setContentsMargins(0, 2, 0, 2);
        tileColumn->setSpacing(1);
        auto* avatarHolder = new QWidget(tile);
        avatarHolder->setFixedSize(44, 44);
        auto* avatar = new UserAvatar(member.avatar.value_or(QString()), member.name.value_or(QString()), 22,
                                      avatarHolder);
        if (member.status(now) == LocationStatus::unknown) {
            auto* faded = new QGraphicsOpacityEffect(avatar);
            faded->setOpacity(0.5);
            avatar->setGraphicsEffect(faded);
        }
        auto* dot = new QLabel(avatarHolder);
        dot->setObjectName(QStringLiteral("team-dot"));
        dot->setFixedSize(14, 14);
        dot->move(30, 30);
        dot->setToolTip(TeamMapLayout::dotTooltip(member, now, isCurrentUser));
        dot->setStyleSheet(
            QStringLiteral("background: %1; border: 2px solid %2; border-radius: 7px;")
                .arg(teamDotColor(member, now, isCurrentUser).name(), colors[u"surface"].name()));
        tileColumn->addWidget(avatarHolder, 0, Qt::AlignHCenter);
        auto* name = new QLabel(tile);
        name->setTextFormat(Qt::PlainText);
        name->setAlignment(Qt::AlignCenter);
        const QString nameText = isCurrentUser ? t.you() : teamFirstName(member);
        name->setText(QFontMetrics(name->font()).elidedText(nameText, Qt::ElideRight, 62));
        styleLabel(name, TextRole::labelMedium);
        tileColumn->addWidget(name);
        bool idle = false;
        const QString line =
            TeamMapLayout::tileLine(member, now, isCurrentUser, language, t.noLocationAvailable(), &idle);
        if (!line.isEmpty()) {
            auto* when = new QLabel(tile);
            when->setTextFormat(Qt::PlainText);
            when->setAlignment(Qt::AlignCenter);
            QFont small = when->font();
            small.setPointSizeF(10);
            when->setFont(small);
            when->setText(QFontMetrics(small).elidedText(line, Qt::ElideRight, 62));
            when->setStyleSheet(
                QStringLiteral("color: %1;")
                    .arg(idle ? QColor::fromRgba(TeamMapLayout::kIdle).name() : colors[u"muted"].name()));
            tileColumn->addWidget(when);
        }
        for (QWidget* child : tile->findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (TeamMapLayout::hasPosition(member))
            connect(tile, &QPushButton::clicked, this, [tapped, member] {
                if (tapped) tapped(member);
            });
        row->addWidget(tile);
    }
    row->addStretch(1);
    scroll->setWidget(strip);
    column->addWidget(scroll);
}

}  // namespace hm
