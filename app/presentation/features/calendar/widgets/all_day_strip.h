#pragma once

#include <QDate>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "presentation/features/calendar/layout/calendar_day_record.h"

namespace hm {

class ActivityCard;
namespace state {
class ProviderContainer;
}

// The band above the hour grid for what has a day but no hour: activities without a start time and the
// ledger entries due that day, one cell per day lined up with the grid's columns. Every cell takes
// dragged activities: with the grid shown a timed activity dropped here keeps its new day and loses its
// time; with the grid hidden the band lists every activity and its Google events, and a drop keeps the
// time.
class AllDayStrip : public QWidget {
public:
    struct Hooks {
        std::function<void(const ScheduledActivity&)> onOpen{};
        std::function<void(const ScheduledActivity&, QDate day, bool clearTime)> onDrop{};
    };

    AllDayStrip(state::ProviderContainer& container, Hooks hooks, QWidget* parent = nullptr);

    void setDays(QList<CalendarDayRecord> days, double dayWidth, bool gridHidden);
    // The activities the band lists for a day: untimed ones, or with the grid hidden timed ones first by
    // time, then the untimed.
    static QList<ScheduledActivity> stripActivities(const CalendarDayRecord& day, bool gridHidden);
    // Whether the band is needed above the grid for these days.
    static bool needed(const QList<CalendarDayRecord>& days, int first, int last);
    // "All Day" as two lines: its first and last word.
    static QString labelText(const QString& allDay);

    std::optional<int> hoverDay() const { return hoverDay_; }
    QList<ActivityCard*> cards() const;
    // Ends a drop: the hovered cell loses its highlight once the move's flow has finished.
    void clearHover();

    static constexpr int kCardHeight = 104;
    static constexpr int kChipHeight = 20;

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void rebuild();
    std::optional<int> dayAt(double x) const;

    state::ProviderContainer& container_;
    Hooks hooks_;
    QList<CalendarDayRecord> days_;
    double dayWidth_ = 120;
    bool gridHidden_ = false;
    std::optional<int> hoverDay_;
    QList<QWidget*> children_;
};

}  // namespace hm
