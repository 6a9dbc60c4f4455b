#pragma once

#include <QFrame>
#include <functional>

#include "presentation/features/crew_time/timesheet_row.h"

namespace hm {

// One person's week: the week total, the hours of each day (holidays tinted), the regular, overtime and
// double-time split, what blocks the week, and approve or reopen.
class TimesheetCard : public QFrame {
public:
    struct Actions {
        std::function<void(bool)> select;
        // None while an approval is on its way.
        std::function<void()> approve;
        std::function<void()> reopen;
    };

    TimesheetCard(const TimesheetRow& row, bool selected, const QString& languageCode, Actions actions,
                  QWidget* parent = nullptr);
};

}  // namespace hm
