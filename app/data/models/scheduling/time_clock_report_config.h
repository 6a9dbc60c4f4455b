#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

struct TimeClockReportCreator {
    QString id;
    QString name;
    QString email;

    static TimeClockReportCreator fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TimeClockReportCreator&) const = default;
};

// One scheduled e-mail delivery of the time-clock report. `frequency` ("daily", "weekly", "monthly") and
// `dayOfWeek` (lower-case weekday) are kept as the backend words them.
struct TimeClockReportConfig {
    QString id;
    QString companyId;
    QString createdBy;
    QString frequency;
    QStringList recipients;
    bool isEnabled = true;
    std::optional<QString> dayOfWeek;
    std::optional<qint64> dayOfMonth;
    QString sendAt = QStringLiteral("08:00");
    std::optional<DateTime> lastSentAt;
    std::optional<TimeClockReportCreator> creator;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static TimeClockReportConfig fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TimeClockReportConfig&) const = default;
};

}  // namespace hm
