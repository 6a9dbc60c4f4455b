#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "core/state/async_value.h"
#include "data/datasources/base_datasource.h"
#include "data/models/scheduling/time_entry.h"

class QVBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
}

// The locale dates and times are written in: the signed-in user's settings, else the interface language.
QString timeClockLocaleTag(state::ProviderContainer& container);

// How the time clock writes times: the user's zone and clock style, and the language's locale.
struct TimeClockTimeText {
    QString zone = QStringLiteral("UTC");
    QString hourSkeleton = QStringLiteral("Hm");
    QString localeTag;

    QDateTime inZone(const DateTime& instant) const;
    QString time(const DateTime& instant) const;    // the user's clock style
    QString time24(const DateTime& instant) const;  // always 24-hour
    QString date(const DateTime& instant) const;    // "yMMMd"
};

// The worker's latest entries under date headers (at most 20, in the order received), with a note when the
// backend holds more than was read.
class TimeClockEntriesSection : public QWidget {
public:
    explicit TimeClockEntriesSection(QWidget* parent = nullptr);

    void show(const state::AsyncValue<WholeList<TimeEntry>>& entries, const TimeClockTimeText& text);

    // A day's entries as a timeline with its totals and a banner for each entry flagged for review.
    static QWidget* daySummary(const QList<TimeEntry>& entries, const TimeClockTimeText& text,
                               const QString& title, QWidget* parent);

private:
    QWidget* entryCard(const TimeEntry& entry, const TimeClockTimeText& text);

    QVBoxLayout* column_;
};

}  // namespace hm
