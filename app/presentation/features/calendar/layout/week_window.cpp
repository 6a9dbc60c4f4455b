#include "presentation/features/calendar/layout/week_window.h"

#include <algorithm>
#include <cmath>

namespace hm {

void WeekWindow::layout(double width) {
    width_ = width;
    visibleCount_ = width < 480 ? 1 : width < 1100 ? 3 : width < 1500 ? 5 : 7;
    dayWidth_ = std::max(60.0, (width - 44) / visibleCount_);
    clamp();
}

double WeekWindow::maxScroll() const {
    return std::max(0.0, contentWidth() - width_);
}

void WeekWindow::applyInitialScroll(const QDate& weekStart, const QDate& today) {
    if (initialApplied_) return;
    initialApplied_ = true;
    const qint64 index = weekStart.daysTo(today);
    offset_ = index >= 0 && index <= 6 ? std::clamp(index * dayWidth_, 0.0, maxScroll()) : 0;
}

// A whole number of day widths computed two ways may land a hair below the day it names.
constexpr double kWeekWindowDayEpsilon = 1e-9;

int WeekWindow::firstVisibleDay() const {
    if (dayWidth_ <= 0) return 0;
    return std::clamp(int(std::floor(offset_ / dayWidth_ + kWeekWindowDayEpsilon)), 0, 6);
}

int WeekWindow::lastVisibleDay() const {
    if (dayWidth_ <= 0) return 0;
    return std::clamp(int(std::floor((offset_ + width_ - 44 - 1) / dayWidth_)), 0, 6);
}

void WeekWindow::scrollBy(double delta) {
    offset_ = std::clamp(offset_ + delta, 0.0, maxScroll());
}

void WeekWindow::jumpToDay(int index) {
    offset_ = std::clamp(index * dayWidth_, 0.0, maxScroll());
}

bool WeekWindow::next() {
    if (offset_ >= maxScroll() - 0.5) return false;
    scrollBy(dayWidth_ * visibleCount_);
    return true;
}

bool WeekWindow::previous() {
    if (offset_ <= 0) return false;
    scrollBy(-dayWidth_ * visibleCount_);
    return true;
}

void WeekWindow::clamp() {
    offset_ = std::clamp(offset_, 0.0, maxScroll());
}

}  // namespace hm
