#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/features/calendar/layout/calendar_day_record.h"

class QTimer;

namespace hm {

class ActivityCard;
namespace state {
class ProviderContainer;
}

// The 06:00 to 22:00 grid of one or more day columns: a 44 px gutter of hour labels, hour lines, the
// activities laid out side by side where they overlap (the rest counted on a chip), the red line of the
// current time, and the drop target for dragged activities. A card's bottom edge can be dragged to change
// its duration.
class TimeGridCanvas : public QWidget {
public:
    struct Hooks {
        std::function<void(const ScheduledActivity&)> onOpen{};
        // A dragged activity let go over a day column at a quarter hour.
        std::function<void(const ScheduledActivity&, QDate day, QString time)> onDrop{};
        // The bottom edge was let go: the new duration in minutes.
        std::function<void(const ScheduledActivity&, int minutes)> onResize{};
        std::function<void(QDate day, const QList<ScheduledActivity>& hidden)> onOverflow{};
    };

    TimeGridCanvas(state::ProviderContainer& container, Hooks hooks, QWidget* parent = nullptr);

    void setDays(QList<CalendarDayRecord> days, double dayWidth);
    void setHourHeight(double hourHeight);
    double hourHeight() const { return hourHeight_; }
    // The y of the time to show first: now a third down when today is shown, else 08:00 at the top.
    int initialScrollY(int viewportHeight) const;
    QList<ActivityCard*> cards() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void rebuild();
    void addDayColumn(int dayIndex);
    std::optional<int> dayAt(double x) const;
    const ScheduledActivity* activityWithId(const QString& id) const;

    state::ProviderContainer& container_;
    Hooks hooks_;
    QList<CalendarDayRecord> days_;
    double dayWidth_ = 120;
    double hourHeight_ = 100;
    QList<QWidget*> children_;
    QTimer* nowTimer_;
    QDateTime now_;
    std::optional<int> dragDay_;
    double dragY_ = 0;
};

}  // namespace hm
