#pragma once

#include <QList>
#include <QString>

#include "presentation/features/today/today_data.h"

namespace hm {

class AppLocalizations;

// One "needs you" line: its message, action text and where a tap leads ("push" stacks the page).
struct NeedsYouLine {
    QString message;
    QString action;
    QString location;
    bool push = false;
    bool operator==(const NeedsYouLine&) const = default;
};

struct ActivityStatusMark {
    QString text;
    QString token;  // palette token of its colour
};

// The rules of the today screen, apart from its drawing.
class TodayLines {
public:
    static QList<NeedsYouLine> needsYou(const TodayData& data, const AppLocalizations& l10n);
    // Untimed activities last; times compared as text.
    static QList<ScheduledActivity> sortedActivities(QList<ScheduledActivity> activities);
    static ActivityStatusMark status(const QString& status, const AppLocalizations& l10n);
    // "HH:mm" of the scheduled time, or empty.
    static QString timeOf(const ScheduledActivity& activity);
};

}  // namespace hm
