#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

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

    // Opens a pending review of a summary's banner; empty for a user who may not settle reviews.
    using OnReview = std::function<void(const TimeEntry&)>;

    void show(const state::AsyncValue<WholeList<TimeEntry>>& entries, const TimeClockTimeText& text);
    // The day picked in the hours calendar: its entries of `entries` (a month or a week) as a day summary,
    // under the day and a close button.
    void showDay(const QDate& day, const state::AsyncValue<WholeList<TimeEntry>>& entries,
                 const TimeClockTimeText& text, const std::function<void()>& onClose,
                 const OnReview& onReview);

    // A day's entries as a timeline with its totals and a banner for each entry flagged for review.
    static QWidget* daySummary(const QList<TimeEntry>& entries, const TimeClockTimeText& text,
                               const QString& title, QWidget* parent, const OnReview& onReview = {});

private:
    QWidget* entryCard(const TimeEntry& entry, const TimeClockTimeText& text);

    QVBoxLayout* column_;
};

}  // namespace hm
