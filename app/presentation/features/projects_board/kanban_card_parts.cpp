#include "presentation/features/projects_board/kanban_card_parts.h"

#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>

#include "data/models/project/project.h"
#include "data/models/scheduling/scheduled_activity.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/images/user_avatar.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/client_sections/activity_status_text.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/app_colors.h"
#include "presentation/theme/hm_colors.h"

namespace hm {

namespace {

constexpr quint32 kCardPartGreen = 0xFF2B7A48;
constexpr quint32 kCardPartAmber = 0xFFFFC107;
constexpr quint32 kCardPartDarkAmber = 0xFF8C5A00;
constexpr quint32 kCardPartRed = 0xFFBF2E28;
constexpr char16_t kCardPartPieGlyph = 0xe6c4;  // pie_chart

// A row of small parts on a tinted, rounded background (none when the colour is invalid).
QFrame* cardPartPill(const QColor& background, const std::optional<QColor>& border, QWidget* parent) {
    auto* pill = new QFrame(parent);
    pill->setObjectName(QStringLiteral("kanbanCardPill"));
    pill->setStyleSheet(
        QStringLiteral("#kanbanCardPill { background: %1; border: %2; border-radius: 4px; }")
            .arg(background.isValid() ? AppColors::css(background) : QStringLiteral("transparent"),
                 border ? QStringLiteral("1px solid ") + AppColors::css(*border) : QStringLiteral("none")));
    auto* row = new QHBoxLayout(pill);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(3);
    return pill;
}

QLabel* cardPartGlyph(char16_t glyph, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(glyphPixmap(glyph, size, color));
    return label;
}

QColor cardPartStyleColor(const std::optional<KanbanFieldStyle>& style, const QColor& fallback) {
    if (style)
        if (const std::optional<quint32> color = style->color()) return QColor::fromRgba(*color);
    return fallback;
}

QColor cardPartStyleBackground(const std::optional<KanbanFieldStyle>& style, const QColor& fallback) {
    if (style)
        if (const std::optional<quint32> color = style->bgColor()) return QColor::fromRgba(*color);
    return fallback;
}

int cardPartIconSize(int base, const std::optional<KanbanFieldStyle>& style) {
    return int(base * kanbanStyleSizeFactor(style) + 0.5);
}

}  // namespace

bool kanbanFieldVisible(const std::optional<QList<KanbanCardFieldPref>>& fields, const QString& key) {
    if (!fields) return true;
    for (const KanbanCardFieldPref& field : *fields)
        if (field.key == key) return field.visible;
    return true;
}

QStringList kanbanOrderedZone(const std::optional<QList<KanbanCardFieldPref>>& fields, const QString& zone,
                              const QStringList& defaults) {
    if (!fields) return defaults;
    QList<KanbanCardFieldPref> inZone;
    for (const KanbanCardFieldPref& field : *fields)
        if (field.zone == zone) inZone << field;
    if (inZone.isEmpty()) return defaults;
    std::stable_sort(
        inZone.begin(), inZone.end(),
        [](const KanbanCardFieldPref& a, const KanbanCardFieldPref& b) { return a.order < b.order; });
    QStringList keys;
    for (const KanbanCardFieldPref& field : inZone) keys << field.key;
    return keys;
}

QStringList kanbanDefaultHeaderKeys() {
    return {QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("client"),
            QStringLiteral("billToAccount"), QStringLiteral("location")};
}

QStringList kanbanDefaultFooterKeys() {
    return {QStringLiteral("value"),  QStringLiteral("daysInStage"),  QStringLiteral("deadline"),
            QStringLiteral("counts"), QStringLiteral("pendingTasks"), QStringLiteral("checklist")};
}

double kanbanStyleSizeFactor(const std::optional<KanbanFieldStyle>& style) {
    if (!style) return 1.0;
    const QString& scale = style->sizeScale;
    if (scale == u"small") return 0.85;
    if (scale == u"large") return 1.25;
    if (scale == u"xlarge") return 1.5;
    if (scale == u"huge") return 2.0;
    return 1.0;
}

quint32 kanbanDaysInStageColor(qint64 days) {
    if (days <= 3) return kCardPartGreen;
    if (days <= 7) return kCardPartAmber;
    if (days <= 14) return kCardPartDarkAmber;
    return kCardPartRed;
}

QString kanbanDaysInStageText(qint64 days) {
    if (days == 0) return uiTexts().today();
    return uiTexts().nDaysShort(int(days));
}

std::vector<User> kanbanAvatarPeople(const std::optional<User>& assigned,
                                     const std::vector<User>& participants) {
    std::vector<User> people;
    QSet<QString> seen;
    const auto add = [&](const User& user) {
        if (seen.contains(user.id)) return;
        seen.insert(user.id);
        people.push_back(user);
    };
    if (assigned) add(*assigned);
    for (const User& user : participants) add(user);
    return people;
}

QLabel* kanbanStyledLabel(const QString& text, TextRole role, const QColor& color, int weight,
                          const std::optional<KanbanFieldStyle>& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    styleLabel(label, role, color, weight);
    if (!style) return label;
    const QFont base = label->font();
    CardTextStyle textStyle;
    textStyle.fontSize = base.pixelSize() > 0 ? base.pixelSize() : base.pointSizeF() * 4.0 / 3.0;
    textStyle.color = color.isValid() ? std::optional<quint32>(color.rgba()) : std::nullopt;
    textStyle.fontWeight = weight > 0 ? weight : base.weight();
    const CardTextStyle styled = applyKanbanFieldStyle(textStyle, style);
    QFont font = base;
    font.setPixelSize(int(styled.fontSize.value_or(14) + 0.5));
    if (styled.fontWeight) font.setWeight(QFont::Weight(*styled.fontWeight));
    label->setFont(font);
    if (styled.color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgba(*styled.color));
        label->setPalette(palette);
        label->setProperty("hmTone", QVariant());
    }
    return label;
}

QWidget* kanbanCardChip(const QString& text, char16_t glyph, const QColor& color, QWidget* parent) {
    QFrame* pill = cardPartPill(AppColors::withAlpha(color, 0.10), std::nullopt, parent);
    if (glyph) pill->layout()->addWidget(cardPartGlyph(glyph, 12, color, pill));
    pill->layout()->addWidget(kanbanStyledLabel(text, TextRole::labelMedium, color, 600, std::nullopt, pill));
    return pill;
}

QWidget* kanbanIconCount(char16_t glyph, qint64 count, const QColor& color,
                         const std::optional<KanbanFieldStyle>& style, QWidget* parent) {
    QFrame* pill = cardPartPill(cardPartStyleBackground(style, QColor()), std::nullopt, parent);
    pill->setObjectName(QStringLiteral("kanbanIconCount"));
    pill->layout()->addWidget(
        cardPartGlyph(glyph, cardPartIconSize(14, style), cardPartStyleColor(style, color), pill));
    pill->layout()->addWidget(
        kanbanStyledLabel(QString::number(count), TextRole::labelMedium, color, 600, style, pill));
    return pill;
}

QWidget* kanbanDaysInStageChip(qint64 days, const std::optional<KanbanFieldStyle>& style, QWidget* parent) {
    const QColor tone = QColor::fromRgba(kanbanDaysInStageColor(days));
    QFrame* pill =
        cardPartPill(cardPartStyleBackground(style, AppColors::withAlpha(tone, 0.10)), tone, parent);
    pill->setObjectName(QStringLiteral("kanbanDaysInStage"));
    pill->layout()->addWidget(
        cardPartGlyph(Glyph::schedule, cardPartIconSize(12, style), cardPartStyleColor(style, tone), pill));
    pill->layout()->addWidget(
        kanbanStyledLabel(kanbanDaysInStageText(days), TextRole::labelMedium, tone, 600, style, pill));
    return pill;
}

QWidget* kanbanChecklistBadge(qint64 percent, const std::optional<KanbanFieldStyle>& style, QWidget* parent) {
    const bool complete = percent > 99;
    const QColor tone = QColor::fromRgba(complete ? kCardPartGreen : kCardPartAmber);
    QFrame* pill =
        cardPartPill(cardPartStyleBackground(style, AppColors::withAlpha(tone, 0.10)), std::nullopt, parent);
    pill->setObjectName(QStringLiteral("kanbanChecklist"));
    pill->setProperty("complete", complete);
    pill->layout()->addWidget(cardPartGlyph(complete ? Glyph::checkCircle : kCardPartPieGlyph,
                                            cardPartIconSize(12, style), cardPartStyleColor(style, tone),
                                            pill));
    pill->layout()->addWidget(kanbanStyledLabel(QString::number(percent) + QLatin1Char('%'),
                                                TextRole::labelMedium, tone, 600, style, pill));
    return pill;
}

QWidget* kanbanEditingIndicator(const QString& name, QWidget* parent) {
    const QColor tone = hmColors(parent)[u"info"];
    QFrame* pill = cardPartPill(AppColors::withAlpha(tone, 0.10), tone, parent);
    pill->setObjectName(QStringLiteral("kanbanEditing"));
    pill->layout()->addWidget(cardPartGlyph(Glyph::edit, 12, tone, pill));
    QLabel* who = kanbanStyledLabel(name, TextRole::labelSmall, tone, 500, std::nullopt, pill);
    who->setMinimumWidth(20);
    pill->layout()->addWidget(who);
    pill->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return pill;
}

QWidget* kanbanAvatarStack(const std::optional<User>& assigned, const std::vector<User>& participants,
                           QWidget* parent) {
    const std::vector<User> people = kanbanAvatarPeople(assigned, participants);
    auto* stack = new QWidget(parent);
    stack->setObjectName(QStringLiteral("kanbanAvatarStack"));
    if (people.empty()) {
        stack->setFixedSize(0, 0);
        return stack;
    }
    const HmColors& colors = hmColors(parent);
    constexpr int kDisc = 22;
    constexpr int kStep = 14;
    const int shown = std::min<int>(3, int(people.size()));
    const int extra = int(people.size()) - shown;
    for (int i = 0; i < shown; ++i) {
        auto* avatar = new UserAvatar(people[size_t(i)].avatar.value_or(QString()), people[size_t(i)].name,
                                      kDisc / 2.0, stack);
        avatar->setBackgroundOverride(colors[u"info-soft"]);
        avatar->setBorder(colors[u"surface"], 1.5);
        avatar->setToolTip(people[size_t(i)].name);
        avatar->move(i * kStep, 0);
    }
    if (extra > 0) {
        auto* more = new QLabel(QStringLiteral("+") + QString::number(extra), stack);
        more->setObjectName(QStringLiteral("kanbanAvatarMore"));
        more->setAlignment(Qt::AlignCenter);
        more->setFixedSize(kDisc, kDisc);
        styleLabel(more, TextRole::labelSmall, colors[u"muted"], 700);
        more->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 11px; }")
                .arg(AppColors::css(colors[u"surface-2"]), AppColors::css(colors[u"surface"])));
        more->move(shown * kStep, 0);
    }
    stack->setFixedSize((shown + (extra > 0 ? 1 : 0) - 1) * kStep + kDisc, kDisc);
    return stack;
}

QWidget* kanbanActivitiesMiniList(const std::vector<ProjectActivitySummary>& activities,
                                  const KanbanActivityChrome& chrome, QWidget* parent) {
    const HmColors& colors = hmColors(parent);
    auto* list = new QWidget(parent);
    list->setObjectName(QStringLiteral("kanbanActivities"));
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    for (const ProjectActivitySummary& activity : activities) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        const bool done = activity.status == ScheduledActivityStatus::completed;
        ActivityTypeChrome look{colors[u"muted"], QStringLiteral("event"), QString()};
        if (chrome) look = chrome(activity.type, activity.typeKey);
        auto* icon = new QLabel(list);
        if (done)
            icon->setPixmap(glyphPixmap(Glyph::checkCircle, 14, QColor::fromRgba(kCardPartGreen)));
        else
            icon->setPixmap(getIconFromName(look.icon, 14, look.color).pixmap(14, 14));
        row->addWidget(icon);
        QLabel* name =
            kanbanStyledLabel(look.label, TextRole::labelMedium, colors[u"ink"], 500, std::nullopt, list);
        if (done) {
            QFont struck = name->font();
            struck.setStrikeOut(true);
            name->setFont(struck);
        }
        row->addWidget(name);
        if (activity.scheduledDate) {
            const QDate day = activity.scheduledDate->toQDateTime().toLocalTime().date();
            row->addWidget(kanbanStyledLabel(QLocale().toString(day, QStringLiteral("MMM d")),
                                             TextRole::labelSmall, colors[u"muted"], 0, std::nullopt, list));
        }
        row->addStretch(1);
        row->addWidget(kanbanAvatarStack(activity.assignedUser, activity.participants, list));
        const QColor statusTone = QColor::fromRgba(activityStatusColor(activity.status));
        QFrame* status = cardPartPill(AppColors::withAlpha(statusTone, 0.12), std::nullopt, list);
        status->setObjectName(QStringLiteral("kanbanActivityStatus"));
        status->layout()->addWidget(kanbanStyledLabel(activityStatusText(activity.status),
                                                      TextRole::labelSmall, statusTone, 600, std::nullopt,
                                                      status));
        row->addWidget(status);
        rows->addLayout(row);
    }
    return list;
}

}  // namespace hm
