#pragma once

#include <QDate>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace hm {

class UniversalMap;
namespace state {
class ProviderContainer;
class Watcher;
}  // namespace state

// The activities of the shown period on the map: one pin per placed activity in its type's colour, the
// period's title above; a pin opens its activity. Activities without a position are counted, not placed.
class CalendarMapView : public QWidget {
public:
    struct Period {
        QDate first;
        QDate last;
        QString title;
        QSet<QString> typeKeys;
        QStringList assignedUserIds;
    };

    CalendarMapView(state::ProviderContainer& container, Period period, QWidget* parent = nullptr);

    // Shows the map over the calendar as its own page.
    static void open(QWidget* context, state::ProviderContainer& container, Period period);

    UniversalMap* map() const { return map_; }
    int placedCount() const { return placed_; }

private:
    void showActivities();

    state::ProviderContainer& container_;
    Period period_;
    UniversalMap* map_;
    QLabel* summary_;
    int placed_ = 0;
    state::Watcher* watcher_;
};

}  // namespace hm
