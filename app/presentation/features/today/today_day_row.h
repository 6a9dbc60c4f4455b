#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

#include "data/models/scheduling/scheduled_activity.h"

class QLabel;

namespace hm {

class HmStatus;
class HmTag;

// One activity of the Today page's list: its time, the job's code, the job's title (or the activity type)
// and where the activity stands. The whole row opens the activity.
class TodayDayRow : public QWidget {
    Q_OBJECT
public:
    TodayDayRow(const ScheduledActivity& activity, std::function<void()> onTap, QWidget* parent = nullptr);

    QString timeText() const;
    QString titleText() const { return fullTitle_; }
    // The title as drawn: two lines at most, the second cut with an ellipsis.
    QString shownTitle() const;
    HmTag* codeTag() const { return tag_; }
    HmStatus* status() const { return status_; }

    // The status line's label and palette token for an activity status.
    struct StatusLook {
        QString label;
        QString token;
    };
    static StatusLook statusLook(ScheduledActivityStatus status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> onTap_;
    QString fullTitle_;
    QLabel* time_;
    QLabel* title_;
    HmTag* tag_ = nullptr;
    HmStatus* status_;
};

}  // namespace hm
