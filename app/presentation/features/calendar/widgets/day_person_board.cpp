#include "presentation/features/calendar/widgets/day_person_board.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "presentation/common/icons/glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/layout/activity_card_lines.h"
#include "presentation/features/calendar/layout/day_schedule.h"
#include "presentation/features/calendar/widgets/calendar_activity_opening.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

using L = AppLocalizations;
constexpr int kStopChipWidth = 172;

QLabel* boardText(const QString& text, TextRole role, QWidget* parent, const QColor& color = {},
                  int weight = 0) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    styleLabel(label, role, color, weight);
    return label;
}

// One stop: time, type, job and address; a tap opens the activity.
class DayStopChip : public QFrame {
public:
    DayStopChip(state::ProviderContainer& container, const ScheduledActivity& activity, bool conflict,
                int morePeople, QWidget* parent)
        : QFrame(parent), container_(container), activity_(activity) {
        setObjectName(conflict ? QStringLiteral("dayStopChipConflict") : QStringLiteral("dayStopChip"));
        setFixedWidth(kStopChipWidth);
        setCursor(Qt::PointingHandCursor);
        const HmColors& colors = hmColors(this);
        const QColor border = conflict ? QColor::fromRgb(HmFixed::kDanger) : colors[u"line"];
        setStyleSheet(
            QStringLiteral("QFrame#%1 { border: %2px solid %3; border-radius: 6px; background: %4; }")
                .arg(objectName(), conflict ? QStringLiteral("1.5") : QStringLiteral("1"), border.name(),
                     colors[u"surface"].name()));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(8, 6, 8, 6);
        column->setSpacing(2);
        auto* top = new QHBoxLayout;
        const QString time = activity.formattedTime().value_or(uiText(&L::allDay, "All Day"));
        top->addWidget(boardText(time, TextRole::labelMedium, this, {}, 700), 1);
        if (morePeople > 0) {
            auto* badge =
                boardText(QStringLiteral("+%1").arg(morePeople), TextRole::labelSmall, this, Qt::white, 700);
            badge->setStyleSheet(
                QStringLiteral("background: #9C27B0; border-radius: 8px; padding: 0 5px; color: white;"));
            top->addWidget(badge);
        }
        auto* dot = new QLabel(this);
        dot->setFixedSize(7, 7);
        const QColor state = activity.isOverdue()
                                 ? QColor::fromRgb(HmFixed::kDanger)
                                 : QColor::fromRgb(activityStateLook(activity.currentState()).color);
        dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(state.name()));
        top->addWidget(dot);
        column->addLayout(top);
        const QColor typeColor = activity_look::scheduledActivityColor(container, activity);
        const QString typeLabel = activity_look::scheduledActivityTypeLabel(container, activity);
        auto* type = boardText(typeLabel, TextRole::labelSmall, this, typeColor, 600);
        column->addWidget(type);
        const ActivityCardText text = activityCardText(activity, typeLabel);
        if (text.title != typeLabel)
            column->addWidget(boardText(text.title, TextRole::bodySmall, this, {}, 600));
        if (!text.address.isEmpty()) {
            auto* address = boardText(text.address, TextRole::labelSmall, this, colors[u"muted"]);
            address->setWordWrap(true);
            column->addWidget(address);
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton) openCalendarQuickView(this, container_, activity_);
    }

private:
    state::ProviderContainer& container_;
    ScheduledActivity activity_;
};

// Stops wrap into as many rows as the width takes; the board is rebuilt when the width changes enough.
QWidget* stopsGrid(state::ProviderContainer& container, const QList<ScheduledActivity>& activities,
                   const QSet<QString>& conflicts, bool countPeople, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(12, 8, 12, 12);
    grid->setSpacing(8);
    constexpr int kStopsPerRow = 5;
    for (int i = 0; i < activities.size(); ++i) {
        const ScheduledActivity& activity = activities[i];
        const int more = countPeople ? std::max(0, int(activity.assignees().size()) - 1) : 0;
        grid->addWidget(new DayStopChip(container, activity, conflicts.contains(activity.id), more, holder),
                        i / kStopsPerRow, i % kStopsPerRow, Qt::AlignTop | Qt::AlignLeft);
    }
    grid->setColumnStretch(kStopsPerRow, 1);
    return holder;
}

}  // namespace

DayPersonBoard::DayPersonBoard(state::ProviderContainer& container,
                               const QList<ScheduledActivity>& activities, const QSet<QString>& conflicts,
                               const QSet<QString>& chosenPeople, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("dayPersonBoard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(12);
    const day_schedule::Board board = day_schedule::boardRows(activities, chosenPeople);
    const HmColors& colors = hmColors(this);
    for (const day_schedule::PersonRow& row : board.people) {
        const QColor personColor = QColor::fromRgba(row.color);
        auto* card = new QFrame(this);
        card->setObjectName(QStringLiteral("dayPersonRow"));
        card->setStyleSheet(
            QStringLiteral("QFrame#dayPersonRow { border: 1px solid %1; border-left: 4px solid %2;"
                           " border-radius: 10px; background: %3; }")
                .arg(colors[u"line"].name(), personColor.name(), colors[u"surface"].name()));
        auto* cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(0, 0, 0, 0);
        cardColumn->setSpacing(0);
        auto* head = new QWidget(card);
        QColor tint = personColor;
        tint.setAlphaF(0.08);
        head->setStyleSheet(QStringLiteral("background: %1;").arg(tint.name(QColor::HexArgb)));
        auto* headRow = new QHBoxLayout(head);
        headRow->setContentsMargins(12, 8, 12, 8);
        auto* avatar =
            boardText(row.person.name.left(1).toUpper(), TextRole::labelLarge, head, Qt::white, 700);
        avatar->setFixedSize(32, 32);
        avatar->setAlignment(Qt::AlignCenter);
        avatar->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 16px; color: white;").arg(personColor.name()));
        headRow->addWidget(avatar);
        auto* names = new QVBoxLayout;
        names->setSpacing(0);
        names->addWidget(boardText(row.person.name, TextRole::titleSmall, head, {}, 700));
        names->addWidget(boardText(uiTexts().stopsCount(int(row.activities.size())), TextRole::labelSmall,
                                   head, colors[u"muted"]));
        headRow->addLayout(names, 1);
        cardColumn->addWidget(head);
        cardColumn->addWidget(stopsGrid(container, row.activities, conflicts, true, card));
        column->addWidget(card);
    }
    if (!board.unassigned.isEmpty()) {
        auto* box = new QFrame(this);
        box->setObjectName(QStringLiteral("dayUnassignedRow"));
        box->setStyleSheet(
            QStringLiteral("QFrame#dayUnassignedRow { border: 1px solid rgba(140,90,0,0.5);"
                           " border-radius: 12px; background: rgba(140,90,0,0.06); }"));
        auto* boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(0, 8, 0, 0);
        auto* title = new QHBoxLayout;
        title->setContentsMargins(12, 0, 12, 0);
        auto* icon = new QLabel(box);
        icon->setPixmap(glyphPixmap(Glyph::warningAmber, 18, QColor::fromRgb(HmFixed::kWarning)));
        title->addWidget(icon);
        title->addWidget(boardText(uiText(&L::unassigned, "Unassigned") +
                                       QStringLiteral(" (%1)").arg(board.unassigned.size()),
                                   TextRole::titleSmall, box, QColor::fromRgb(HmFixed::kWarning), 700),
                         1);
        boxColumn->addLayout(title);
        boxColumn->addWidget(stopsGrid(container, board.unassigned, conflicts, false, box));
        column->addWidget(box);
    }
    column->addStretch(1);
}

}  // namespace hm
