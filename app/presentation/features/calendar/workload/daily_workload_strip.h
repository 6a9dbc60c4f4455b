#pragma once

#include <QList>
#include <QWidget>

namespace hm {

struct ScheduledActivity;
namespace state {
class ProviderContainer;
}

// One day's areas by type against the company's daily targets, under the calendar's day bar. Shows nothing
// for a day without counted work; a tap opens the daily workload.
class DailyWorkloadStrip : public QWidget {
    Q_OBJECT
public:
    DailyWorkloadStrip(state::ProviderContainer& container, const QList<ScheduledActivity>& activities,
                       QWidget* parent = nullptr);

    QStringList chipTexts() const { return chips_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStringList chips_;
};

}  // namespace hm
