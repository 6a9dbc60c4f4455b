#include "presentation/features/calendar/widgets/all_day_strip.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "core/config/api_constants.h"
#include "l10n/app_localizations.h"
#include "presentation/common/icons/calendar_glyphs.h"
#include "presentation/common/icons/icon_from_name.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/layout/time_grid_geometry.h"
#include "presentation/features/calendar/widgets/activity_card.h"
#include "presentation/features/calendar/widgets/calendar_activity_opening.h"
#include "presentation/features/calendar/widgets/google_event_card.h"
#include "presentation/shared/shell/shell_navigation.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/theme/hm_colors.h"

namespace hm {
namespace {

constexpr int kStripGap = 2;
constexpr int kGoogleRowHeight = 48;

QPushButton* dueItemChip(const FinancialTransaction& item, QWidget* parent) {
    const bool payable = item.type == QLatin1String("payable");
    const QColor color = QColor::fromRgb(payable ? HmFixed::kDanger : HmFixed::kSuccess);
    auto* chip = new QPushButton(parent);
    chip->setObjectName(QStringLiteral("calendarDueItem"));
    chip->setCursor(Qt::PointingHandCursor);
    chip->setIcon(glyphIcon(payable ? Glyph::arrowUpward : Glyph::arrowDownward, 8, color));
    chip->setIconSize(QSize(8, 8));
    chip->setText(item.description);
    QColor fill = color;
    fill.setAlphaF(0.12);
    chip->setStyleSheet(
        QStringLiteral("QPushButton#calendarDueItem { text-align: left; border: none;"
                       " border-left: 2px solid %1; border-radius: 2px; background: %2; color: %1;"
                       " font-size: 10px; font-weight: 600; padding: 0 4px; min-height: 0;"
                       " min-width: 0; }")
            .arg(color.name(), fill.name(QColor::HexArgb)));
    const QString kind = payable ? uiText(&AppLocalizations::payableLabel, "Payable")
                                 : uiText(&AppLocalizations::receivableLabel, "Receivable");
    chip->setToolTip(item.description + QLatin1Char('\n') + QString::number(item.amount, 'f', 2) +
                     QLatin1Char(' ') + item.currency + QLatin1Char('\n') + kind);
    const QString id = item.id;
    QObject::connect(chip, &QPushButton::clicked, chip, [id] {
        navigateFromShell(QStringLiteral("/financial/detail/") + ApiConstants::segment(id), true);
    });
    return chip;
}

}  // namespace

AllDayStrip::AllDayStrip(state::ProviderContainer& container, Hooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("calendarAllDayStrip"));
    setAcceptDrops(true);
}

QList<ScheduledActivity> AllDayStrip::stripActivities(const CalendarDayRecord& day, bool gridHidden) {
    QList<ScheduledActivity> timed;
    QList<ScheduledActivity> untimed;
    for (const ScheduledActivity& activity : day.activities) {
        if (activity.scheduledTime && !activity.scheduledTime->isEmpty())
            timed.append(activity);
        else
            untimed.append(activity);
    }
    if (!gridHidden) return untimed;
    std::stable_sort(timed.begin(), timed.end(), [](const ScheduledActivity& a, const ScheduledActivity& b) {
        return *a.scheduledTime < *b.scheduledTime;
    });
    return timed + untimed;
}

bool AllDayStrip::needed(const QList<CalendarDayRecord>& days, int first, int last) {
    for (int i = std::max(0, first); i <= last && i < days.size(); ++i) {
        if (!days[i].financialTransactions.isEmpty()) return true;
        if (!stripActivities(days[i], false).isEmpty()) return true;
    }
    return false;
}

QString AllDayStrip::labelText(const QString& allDay) {
    const QStringList words = allDay.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2) return allDay;
    return words.first() + QLatin1Char('\n') + words.last();
}

void AllDayStrip::setDays(QList<CalendarDayRecord> days, double dayWidth, bool gridHidden) {
    days_ = std::move(days);
    dayWidth_ = dayWidth;
    gridHidden_ = gridHidden;
    rebuild();
}

QList<ActivityCard*> AllDayStrip::cards() const {
    QList<ActivityCard*> found;
    for (QWidget* child : children_)
        if (auto* card = dynamic_cast<ActivityCard*>(child)) found.append(card);
    return found;
}

void AllDayStrip::rebuild() {
    for (QWidget* child : children_) {
        child->hide();
        child->deleteLater();
    }
    children_.clear();
    int tallest = 28;
    for (int i = 0; i < days_.size(); ++i) {
        const CalendarDayRecord& day = days_[i];
        const int left = int(time_grid::kGutterWidth + i * dayWidth_ + 2);
        const int width = std::max(1, int(dayWidth_) - 4);
        int y = kStripGap;
        for (const ScheduledActivity& activity : stripActivities(day, gridHidden_)) {
            auto* card = makeCalendarCard(
                container_, activity,
                [this, activity] {
                    if (hooks_.onOpen) hooks_.onOpen(activity);
                },
                this);
            card->setGeometry(left, y, width, kCardHeight);
            card->show();
            children_.append(card);
            y += kCardHeight + kStripGap;
        }
        if (gridHidden_) {
            for (const GoogleCalendarEvent& event : day.googleEvents) {
                auto* card = new GoogleEventCard(event, this);
                card->setGeometry(left, y, width, kGoogleRowHeight);
                card->show();
                children_.append(card);
                y += kGoogleRowHeight + kStripGap;
            }
        }
        for (const FinancialTransaction& item : day.financialTransactions) {
            auto* chip = dueItemChip(item, this);
            chip->setGeometry(left, y, width, kChipHeight);
            chip->show();
            children_.append(chip);
            y += kChipHeight + kStripGap;
        }
        tallest = std::max(tallest, y);
    }
    setMinimumHeight(tallest);
    resize(int(time_grid::kGutterWidth + days_.size() * dayWidth_), tallest);
    update();
}

void AllDayStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const HmColors& colors = hmColors(this);
    painter.fillRect(rect(), colors[u"surface"]);
    QColor divider = colors[u"line"];
    painter.setPen(divider);
    painter.drawLine(0, height() - 1, width(), height() - 1);
    divider.setAlphaF(0.5);
    for (int i = 0; i < days_.size(); ++i) {
        const QRectF cell(time_grid::kGutterWidth + i * dayWidth_, 0, dayWidth_, height() - 1);
        if (hoverDay_ == i) {
            QColor hover = colors[u"primary"];
            hover.setAlphaF(0.35);
            painter.fillRect(cell, hover);
        }
        painter.setPen(divider);
        painter.drawLine(cell.topRight(), cell.bottomRight());
    }
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(colors[u"muted"]);
    painter.drawText(QRectF(0, 0, time_grid::kGutterWidth, std::min(height(), 40)), Qt::AlignCenter,
                     labelText(uiText(&AppLocalizations::allDay, "All Day")));
}

std::optional<int> AllDayStrip::dayAt(double x) const {
    if (x < time_grid::kGutterWidth || dayWidth_ <= 0) return std::nullopt;
    const int index = int((x - time_grid::kGutterWidth) / dayWidth_);
    if (index < 0 || index >= days_.size()) return std::nullopt;
    return index;
}

void AllDayStrip::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(QString::fromLatin1(ActivityCard::kMimeType)))
        event->acceptProposedAction();
}

void AllDayStrip::dragMoveEvent(QDragMoveEvent* event) {
    hoverDay_ = dayAt(event->position().x());
    if (hoverDay_)
        event->acceptProposedAction();
    else
        event->ignore();
    update();
}

void AllDayStrip::dragLeaveEvent(QDragLeaveEvent*) {
    clearHover();
}

void AllDayStrip::clearHover() {
    hoverDay_.reset();
    update();
}

void AllDayStrip::dropEvent(QDropEvent* event) {
    const std::optional<int> day = dayAt(event->position().x());
    const QString id =
        QString::fromUtf8(event->mimeData()->data(QString::fromLatin1(ActivityCard::kMimeType)));
    // The dragged card may come from the hour grid: look for it among the whole week's activities.
    const ScheduledActivity* found = nullptr;
    for (const CalendarDayRecord& record : days_)
        for (const ScheduledActivity& activity : record.activities)
            if (activity.id == id && (!found || found->isCarriedOverDay)) found = &activity;
    if (!day || !found) {
        clearHover();
        return;
    }
    event->acceptProposedAction();
    hoverDay_ = day;
    const ScheduledActivity moved = *found;
    const QDate date = days_[*day].date;
    const bool clearTime = !gridHidden_ && moved.scheduledTime && !moved.scheduledTime->isEmpty();
    // After the drag has finished: the flow may open a dialog.
    QTimer::singleShot(0, this, [this, moved, date, clearTime] {
        if (hooks_.onDrop) hooks_.onDrop(moved, date, clearTime);
    });
}

}  // namespace hm
