#include "data/state/billing/list_filter_fields.h"

namespace hm::billing_filters {

qint64 lastSecondOfLocalDay(const DateTime& day) {
    const DateTime local = day.toLocal();
    return DateTime::local(local.year(), local.month(), local.day(), 23, 59, 59)
        .value_or(day)
        .microsecondsSinceEpoch();
}

bool lowerContains(const std::optional<QString>& text, const QString& lowerTerm) {
    return text && text->toLower().contains(lowerTerm);
}

bool withinAmountBounds(double value, const std::optional<double>& min, const std::optional<double>& max) {
    if (min && !(value >= *min)) return false;
    if (max && !(value <= *max)) return false;
    return true;
}

}  // namespace hm::billing_filters
