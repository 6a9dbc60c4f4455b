#pragma once

#include <QDate>

namespace hm {

// The sideways window of the week view: 1, 3, 5 or 7 of the week's days by the width at hand, scrolled in
// pixels over the seven-day content (which starts with the 44 px time gutter).
class WeekWindow {
public:
    void layout(double width);
    // Once per page, on its first layout with data: today first in view when today is in the week.
    void applyInitialScroll(const QDate& weekStart, const QDate& today);

    int visibleCount() const { return visibleCount_; }
    double dayWidth() const { return dayWidth_; }
    double contentWidth() const { return 7 * dayWidth_ + 44; }
    double maxScroll() const;
    double offset() const { return offset_; }
    int firstVisibleDay() const;
    int lastVisibleDay() const;

    void scrollBy(double delta);
    void jumpToDay(int index);
    // One window further; false when the window already ends the week (the caller pages on).
    bool next();
    // One window back; false when the window already starts the week.
    bool previous();

private:
    void clamp();

    double width_ = 0;
    int visibleCount_ = 7;
    double dayWidth_ = 60;
    double offset_ = 0;
    bool initialApplied_ = false;
};

}  // namespace hm
