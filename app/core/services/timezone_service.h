#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

#include "core/time/date_time.h"

namespace hm {

// Wall-clock times in a named IANA zone (the zones the backend stores for users and companies),
// independent of the zone the computer is set to. The zone database is the one Qt reads through ICU and
// the system; `initialize` checks once per run that it answers. Unknown names fall back to UTC.
class TimezoneService {
public:
    // Shares one check between all callers; a failed check is logged, forgotten and tried again next time.
    static QCoro::Task<> initialize();
    static bool isLoaded();

    static QTimeZone getLocation(const QString& name);
    static QDateTime nowIn(const QString& name);
    // The same instant in that zone; a local (non-UTC) value is the computer's local time.
    static QDateTime convertToTimezone(const DateTime& dateTime, const QString& name);
    // The company's zone, except that an empty company zone or a plain "UTC" gives way to the user's zone.
    static QString resolveCompanyTimezone(const std::optional<QString>& companyZone,
                                          const std::optional<QString>& userZone);

    // The database check (throws when the zone database does not answer); replaceable for tests.
    using Loader = std::function<void()>;
    static void setLoaderForTesting(Loader loader);
    static void resetForTesting();
};

}  // namespace hm
