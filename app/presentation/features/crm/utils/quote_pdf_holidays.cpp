#include "presentation/features/crm/utils/quote_pdf_holidays.h"

namespace hm {
namespace {

std::optional<QDateTime> holidayDayStart(const QString& text) {
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    if (parsed.isValid()) return parsed;
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid()) return std::nullopt;
    return QDateTime(day, QTime(0, 0));
}

}  // namespace

std::vector<Holiday> holidaysShowingAt(const std::vector<Holiday>& holidays, const QDateTime& now) {
    std::vector<Holiday> kept;
    for (const Holiday& holiday : holidays) {
        if (!holiday.customMessage || holiday.customMessage->isEmpty()) continue;
        const std::optional<QDateTime> date = holidayDayStart(holiday.date);
        if (!date) continue;
        std::optional<QDateTime> end = date->addDays(3);
        if (holiday.activeUntil) end = holidayDayStart(*holiday.activeUntil);
        if (!end) continue;
        if (now > date->addDays(-14) && now < end->addDays(1)) kept.push_back(holiday);
    }
    return kept;
}

}  // namespace hm
