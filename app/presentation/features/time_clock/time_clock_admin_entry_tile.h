#pragma once

#include <QWidget>
#include <functional>

#include "data/models/scheduling/time_entry.h"

namespace hm {

// One time entry on the administration screen, on the company's wall clock: a row with its times, break,
// worked figure and indicators that opens in place into the punches, photos, positions, notes, review
// state and the edit button.
class TimeClockAdminEntryTile : public QWidget {
public:
    struct Look {
        QString companyZone;
        QString hourSkeleton;
        QString localeTag;
        bool phone = false;
    };
    TimeClockAdminEntryTile(const TimeEntry& entry, const Look& look, bool expanded,
                            std::function<void()> onToggle, std::function<void()> onEdit,
                            QWidget* parent = nullptr);

    // The second line's words: the break figure, then the worked figure or the warning that the break ate
    // the whole shift.
    static QString secondLine(const TimeEntry& entry);

private:
    QWidget* details(const TimeEntry& entry, const Look& look, std::function<void()> onEdit);
};

}  // namespace hm
