#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"

namespace hm::billing_filters {

// A set clear flag empties the field whatever is given; otherwise a given value replaces it and an absent
// one keeps it.
template <class T>
void changeField(std::optional<T>& field, const std::optional<T>& given, bool clear) {
    if (clear) {
        field.reset();
    } else if (given) {
        field = given;
    }
}

// 23:59:59 local time of the day `day` falls on: a "to" date keeps that whole day, but nothing after its
// last whole second.
qint64 lastSecondOfLocalDay(const DateTime& day);

bool lowerContains(const std::optional<QString>& text, const QString& lowerTerm);

// Plain comparisons, so a value that is not a number fails both bounds.
bool withinAmountBounds(double value, const std::optional<double>& min, const std::optional<double>& max);

// Both bounds of a range are replaced: one given as none is cleared.
template <class Changes>
Changes dateRangeChanges(const std::optional<DateTime>& from, const std::optional<DateTime>& to) {
    Changes changes;
    changes.dateFrom = from;
    changes.clearDateFrom = !from;
    changes.dateTo = to;
    changes.clearDateTo = !to;
    return changes;
}

template <class Changes>
Changes amountRangeChanges(const std::optional<double>& min, const std::optional<double>& max) {
    Changes changes;
    changes.minAmount = min;
    changes.clearMinAmount = !min;
    changes.maxAmount = max;
    changes.clearMaxAmount = !max;
    return changes;
}

// No text or empty text clears the search.
template <class Changes>
Changes searchChanges(const std::optional<QString>& text) {
    Changes changes;
    changes.search = text;
    changes.clearSearch = !text || text->isEmpty();
    return changes;
}

}  // namespace hm::billing_filters
