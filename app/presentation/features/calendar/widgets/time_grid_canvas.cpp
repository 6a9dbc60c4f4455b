#include "presentation/features/calendar/widgets/time_grid_canvas.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "core/state/provider_container.h"
#include "core/time/clock.h"
#include "l10n/app_localizations.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/calendar/layout/time_grid_geometry.h"
#include "presentation/features/calendar/widgets/activity_card.h"
#include "presentation/features/calendar/widgets/calendar_activity_opening.h"
#include "presentation/features/calendar/widgets/google_event_card.h"
#include "presentation/shared/state/activity_colors_state.h"
#include "presentation/shared/state/calendar_settings_state.h"
#include "presentation/theme/hm_colors.h"
#include "presentation/theme/text_styles.h"

namespace hm {
namespace {

namespace tg = time_grid;

// The strip along a card's bottom edge: dragging it grows or shrinks the card live; letting go reports the
// accumulated pixels.
class GridResizeHandle : public QWidget {
public:
    GridResizeHandle(QWidget* card, std::function<void(double)> onDone, QWidget* parent)
        : QWidget(parent), card_(card), onDone_(std::move(onDone)) {
        setCursor(Qt::SizeVerCursor);
        setObjectName(QStringLiteral("activityResizeHandle"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        startY_ = event->globalPosition().y();
        startHeight_ = card_ ? card_->height() : 0;
        delta_ = 0;
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!card_) return;
        delta_ = event->globalPosition().y() - startY_;
        const int height = std::max(20, int(startHeight_ + delta_));
        card_->resize(card_->width(), height);
        move(x(), card_->y() + height - this->height());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (onDone_) onDone_(delta_);
    }

private:
    QPointer<QWidget> card_;
    std::function<void(double)> onDone_;
    double startY_ = 0;
    int startHeight_ = 0;
    double delta_ = 0;
};

}  // namespace

TimeGridCanvas::TimeGridCanvas(state::ProviderContainer& container, Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , hooks_(std::move(hooks))
    , nowTimer_(new QTimer(this))
    , now_(Clock::instance().now()) {
    setObjectName(QStringLiteral("timeGrid"));
    setAcceptDrops(true);
    // The now line moves every 30 s; the timer dies with the grid.
    nowTimer_->setInterval(30'000);
    connect(nowTimer_, &QTimer::timeout, this, [this] {
        now_ = Clock::instance().now();
        update();
    });
    nowTimer_->start();
}

void TimeGridCanvas::setDays(QList<CalendarDayRecord> days, double dayWidth) {
    days_ = std::move(days);
    dayWidth_ = dayWidth;
    rebuild();
}

void TimeGridCanvas::setHourHeight(double hourHeight) {
    if (qFuzzyCompare(hourHeight, hourHeight_)) return;
    hourHeight_ = hourHeight;
    rebuild();
}

QList<ActivityCard*> TimeGridCanvas::cards() const {
    // The card has no meta-object of its own, so findChildren would take every child widget for one.
    QList<ActivityCard*> found;
    for (QWidget* child : children_)
        if (auto* card = dynamic_cast<ActivityCard*>(child)) found.append(card);
    return found;
}

int TimeGridCanvas::initialScrollY(int viewportHeight) const {
    const bool todayShown =
        std::any_of(days_.begin(), days_.end(), [](const auto& day) { return day.isToday; });
    const QTime time = now_.time();
    double offset = 2 * hourHeight_;
    if (todayShown && time.hour() >= 6 && time.hour() <= 21)
        offset = tg::topFor(time.hour() * 60 + time.minute(), hourHeight_) - viewportHeight / 3.0;
    return std::clamp(int(offset), 0, std::max(0, height() - viewportHeight));
}

void TimeGridCanvas::rebuild() {
    qDeleteAll(children_);
    children_.clear();
    setFixedSize(int(tg::kGutterWidth + dayWidth_ * days_.size()), int(tg::kHours * hourHeight_));
    for (int i = 0; i < days_.size(); ++i) addDayColumn(i);
    update();
}

void TimeGridCanvas::addDayColumn(int dayIndex) {
    const CalendarDayRecord& day = days_[dayIndex];
    QList<tg::TimedItem> items;
    for (int i = 0; i < day.activities.size(); ++i) {
        const ScheduledActivity& activity = day.activities[i];
        const std::optional<int> start = tg::parseTimeToMinutes(activity.scheduledTime);
        if (!start) continue;
        items.append(tg::TimedItem{i, *start, *start + tg::placedDuration(activity.durationMinutes)});
    }
    // Google events follow the activities, numbered after them; all-day and unreadable ones have no place.
    const qsizetype eventBase = day.activities.size();
    for (int i = 0; i < day.googleEvents.size(); ++i) {
        const GoogleCalendarEvent& event = day.googleEvents[i];
        const std::optional<int> start =
            event.allDay ? std::nullopt : tg::parseTimeToMinutes(event.startTime());
        if (!start) continue;
        const int minutes = int(std::clamp<qint64>(event.durationMinutes().value_or(60), 15, 1440));
        items.append(tg::TimedItem{int(eventBase + i), *start, *start + minutes});
    }
    if (items.isEmpty()) return;
    const auto settings = container_.read(calendarSettingsProvider(QString()));
    const std::optional<qint64> setting =
        settings.hasValue() ? settings.value().maxOverlapColumns : std::optional<qint64>();
    const int limit = tg::maxOverlapColumnsFor(dayWidth_, setting);
    const QList<tg::LaidItem> laid = tg::layoutOverlappingEvents(items);
    const double columnLeft = tg::kGutterWidth + dayIndex * dayWidth_;
    for (const tg::ClusterPlacement& cluster : tg::placeClusters(laid, dayWidth_, limit, hourHeight_)) {
        for (const tg::PlacedCard& placed : cluster.cards) {
            if (placed.index >= eventBase) {
                auto* event = new GoogleEventCard(day.googleEvents[placed.index - eventBase], this);
                event->setGeometry(int(columnLeft + placed.left), int(placed.top), int(placed.width),
                                   int(placed.height));
                event->show();
                children_.append(event);
                continue;
            }
            const ScheduledActivity& activity = day.activities[placed.index];
            auto* card = makeCalendarCard(
                container_, activity,
                [this, activity] {
                    if (hooks_.onOpen) hooks_.onOpen(activity);
                },
                this);
            card->setGeometry(int(columnLeft + placed.left), int(placed.top), int(placed.width),
                              int(placed.height));
            card->show();
            children_.append(card);
            const auto laidItem = std::find_if(laid.begin(), laid.end(),
                                               [&](const auto& l) { return l.index == placed.index; });
            const int current = laidItem->endMin - laidItem->startMin;
            auto* handle = new GridResizeHandle(
                card,
                [this, activity, current](double delta) {
                    const int minutes = tg::resizedDuration(current, delta, hourHeight_);
                    // Back to the stored height at once; the new one comes with the reloaded calendar.
                    QTimer::singleShot(0, this, [this] { rebuild(); });
                    if (minutes != current && hooks_.onResize) hooks_.onResize(activity, minutes);
                },
                this);
            handle->setGeometry(card->x(), card->y() + card->height() - 10, card->width(), 10);
            handle->show();
            children_.append(handle);
        }
        if (cluster.overflow) {
            QList<ScheduledActivity> hidden;
            for (int index : cluster.overflow->indexes)
                if (index < eventBase) hidden.append(day.activities[index]);
            auto* chip = new QPushButton(QStringLiteral("+%1 %2")
                                             .arg(cluster.overflow->indexes.size())
                                             .arg(uiText(&AppLocalizations::more, "more")),
                                         this);
            chip->setObjectName(QStringLiteral("calendarOverflowChip"));
            chip->setGeometry(int(columnLeft + cluster.overflow->left), int(cluster.overflow->top),
                              int(cluster.overflow->width), int(cluster.overflow->height));
            chip->setStyleSheet(
                QStringLiteral("QPushButton#calendarOverflowChip { background: %1; border: 1px solid %2;"
                               " border-radius: 4px; font-weight: 600; }")
                    .arg(hmColors(this)[u"surface-2"].name(), hmColors(this)[u"line"].name()));
            const QDate date = day.date;
            connect(chip, &QPushButton::clicked, this, [this, date, hidden] {
                if (hooks_.onOverflow) hooks_.onOverflow(date, hidden);
            });
            chip->show();
            children_.append(chip);
        }
    }
}

void TimeGridCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const HmColors& colors = hmColors(this);
    painter.fillRect(rect(), colors[u"surface"]);
    const QColor line = colors[u"line"];
    QFont gutterFont = textFont(TextRole::labelSmall);
    gutterFont.setPixelSize(10);
    painter.setFont(gutterFont);
    for (int hour = 0; hour < tg::kHours; ++hour) {
        const double y = hour * hourHeight_;
        painter.setPen(line);
        painter.drawLine(QPointF(tg::kGutterWidth, y), QPointF(width(), y));
        painter.setPen(colors[u"muted"]);
        painter.drawText(QRectF(0, y + 2, tg::kGutterWidth - 2, 16), Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("%1:00").arg(hour + 6, 2, 10, QLatin1Char('0')));
    }
    for (int i = 0; i <= days_.size(); ++i) {
        const double x = tg::kGutterWidth + i * dayWidth_;
        painter.setPen(line);
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    const QTime time = now_.time();
    for (int i = 0; i < days_.size(); ++i) {
        if (!days_[i].isToday || time.hour() < 6 || time.hour() > 21) continue;
        const double y = tg::topFor(time.hour() * 60 + time.minute(), hourHeight_);
        const double x = tg::kGutterWidth + i * dayWidth_;
        painter.setPen(QPen(QColor::fromRgb(HmFixed::kDanger), 2));
        painter.drawLine(QPointF(x, y), QPointF(x + dayWidth_, y));
        painter.setBrush(QColor::fromRgb(HmFixed::kDanger));
        painter.drawEllipse(QPointF(x, y), 4, 4);
    }
    if (dragDay_) {
        const double x = tg::kGutterWidth + *dragDay_ * dayWidth_;
        painter.setPen(QPen(colors[u"ink"], 2, Qt::DashLine));
        painter.drawLine(QPointF(x, dragY_), QPointF(x + dayWidth_, dragY_));
        painter.drawText(QRectF(x + 4, dragY_ - 18, dayWidth_ - 8, 16), Qt::AlignLeft,
                         tg::yToTime(dragY_, hourHeight_));
    }
}

std::optional<int> TimeGridCanvas::dayAt(double x) const {
    if (x < tg::kGutterWidth || dayWidth_ <= 0) return std::nullopt;
    const int index = int((x - tg::kGutterWidth) / dayWidth_);
    if (index < 0 || index >= days_.size()) return std::nullopt;
    return index;
}

const ScheduledActivity* TimeGridCanvas::activityWithId(const QString& id) const {
    const ScheduledActivity* copy = nullptr;
    for (const CalendarDayRecord& day : days_)
        for (const ScheduledActivity& activity : day.activities) {
            if (activity.id != id) continue;
            if (!activity.isCarriedOverDay) return &activity;
            copy = &activity;
        }
    return copy;
}

void TimeGridCanvas::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(QString::fromLatin1(ActivityCard::kMimeType)))
        event->acceptProposedAction();
}

void TimeGridCanvas::dragMoveEvent(QDragMoveEvent* event) {
    dragDay_ = dayAt(event->position().x());
    dragY_ = std::clamp(event->position().y(), 0.0, double(height()));
    if (dragDay_)
        event->acceptProposedAction();
    else
        event->ignore();
    update();
}

void TimeGridCanvas::dragLeaveEvent(QDragLeaveEvent*) {
    dragDay_.reset();
    update();
}

void TimeGridCanvas::dropEvent(QDropEvent* event) {
    const std::optional<int> day = dayAt(event->position().x());
    dragDay_.reset();
    update();
    const QString id =
        QString::fromUtf8(event->mimeData()->data(QString::fromLatin1(ActivityCard::kMimeType)));
    const ScheduledActivity* activity = activityWithId(id);
    if (!day || !activity) return;
    event->acceptProposedAction();
    const ScheduledActivity moved = *activity;
    const QDate date = days_[*day].date;
    const QString time = tg::yToTime(event->position().y(), hourHeight_);
    // After the drag has finished: the flow may open a dialog.
    QTimer::singleShot(0, this, [this, moved, date, time] {
        if (hooks_.onDrop) hooks_.onDrop(moved, date, time);
    });
}

}  // namespace hm
