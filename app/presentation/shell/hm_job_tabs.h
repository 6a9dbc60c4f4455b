#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace hm {

class AppLocalizations;

// The tabs of a job's page: which exist (fixed by the build's feature switches), their stable names and
// labels.
class HmJobTabs {
public:
    HmJobTabs() = delete;

    static const QStringList& names();
    static int length() { return static_cast<int>(names().size()); }
    // The tab of that name; a name that is no tab (or none) gives the overview.
    static int indexOf(const QString& name);
    static QStringList labels(const AppLocalizations& l10n);
};

// Which tab labels a strip of a given width shows and which fold into "More".
struct JobTabFold {
    int first = 0;  // shown range, inclusive
    int last = -1;
    bool hasMore = false;

    bool shown(int index) const { return index >= first && index <= last; }
    bool operator==(const JobTabFold&) const = default;

    // `widths`: each tab's width; `moreWidth`: the room "More" takes; `current`: the selected tab.
    static JobTabFold fold(const QList<double>& widths, double moreWidth, double available, int current);
};

}  // namespace hm
