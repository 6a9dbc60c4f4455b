#pragma once

#include <QWidget>
#include <functional>
#include <utility>

class QHBoxLayout;
class QLabel;

namespace hm {

// The bar above a period page: previous and next arrows around the period's title, optional dots of the
// days in view, and the view-mode button at the end.
class CalendarPeriodBar : public QWidget {
public:
    CalendarPeriodBar(const QString& title, std::function<void()> onPrevious, std::function<void()> onNext,
                      QWidget* viewModeButton, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    // Seven dots, the days in view larger; a tap on dot i jumps there. Hidden when all seven are in view.
    void setDots(int first, int last, const std::function<void(int)>& onJump);
    // Extra content after the title (a count, a relative day label).
    QHBoxLayout* middle() const { return middle_; }

private:
    QLabel* title_;
    QWidget* dots_;
    QHBoxLayout* middle_;
    std::pair<int, int> shownDots_{-1, -1};
};

}  // namespace hm
