#include "presentation/shell/hm_job_tabs.h"

#include <algorithm>

#include "core/config/features.h"
#include "l10n/app_localizations.h"

namespace hm {

const QStringList& HmJobTabs::names() {
    static const QStringList tabs = [] {
        QStringList list{QStringLiteral("overview"), QStringLiteral("schedule"), QStringLiteral("daily-log"),
                         QStringLiteral("punch")};
        if (Features::enabled(QStringLiteral("forms"))) list << QStringLiteral("forms");
        list << QStringLiteral("docs") << QStringLiteral("money") << QStringLiteral("people");
        return list;
    }();
    return tabs;
}

int HmJobTabs::indexOf(const QString& name) {
    return std::clamp(static_cast<int>(names().indexOf(name)), 0, length() - 1);
}

QStringList HmJobTabs::labels(const AppLocalizations& l10n) {
    QStringList labels;
    for (const QString& name : names()) {
        if (name == QLatin1String("overview"))
            labels << l10n.hmTabOverview();
        else if (name == QLatin1String("schedule"))
            labels << l10n.hmSchedule();
        else if (name == QLatin1String("daily-log"))
            labels << l10n.hmTabDailyLog();
        else if (name == QLatin1String("punch"))
            labels << l10n.hmTabPunch();
        else if (name == QLatin1String("forms"))
            labels << l10n.formsTab();
        else if (name == QLatin1String("docs"))
            labels << l10n.hmTabDocs();
        else if (name == QLatin1String("money"))
            labels << l10n.hmMoney();
        else
            labels << l10n.hmTabPeople();
    }
    return labels;
}

JobTabFold JobTabFold::fold(const QList<double>& widths, double moreWidth, double available, int current) {
    const int count = static_cast<int>(widths.size());
    if (count == 0) return {};
    double total = 0;
    for (double width : widths) total += width;
    if (total <= available) return {0, count - 1, false};

    const double budget = available - moreWidth + 0.5;
    int fits = 0;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && sum + widths[i] > budget) break;
        sum += widths[i];
        fits = i + 1;
    }
    JobTabFold result;
    if (current < fits) {
        result = {0, fits - 1, false};
    } else {
        int start = current;
        double window = widths[current];
        while (start > 0 && window + widths[start - 1] <= budget) {
            --start;
            window += widths[start];
        }
        result = {start, current, false};
    }
    result.hasMore = result.first > 0 || result.last < count - 1;
    return result;
}

}  // namespace hm
