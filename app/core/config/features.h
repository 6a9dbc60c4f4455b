#pragma once

#include <QString>

namespace hm {

// Which optional product areas this build switches on. The list is a build setting (names separated by
// ","; white space around a name is ignored; "all" switches every name on). Names compare exactly.
class Features {
public:
    Features() = delete;

    static bool enabled(const QString& name);
    static bool on(const QString& name) { return enabled(name); }

    static bool service() { return enabled(QStringLiteral("service")); }
    static bool schedule() { return enabled(QStringLiteral("schedule")); }
    static bool crewV2() { return enabled(QStringLiteral("crew_v2")); }
    static bool landscape() { return enabled(QStringLiteral("landscape")); }
    static bool pools() { return enabled(QStringLiteral("pools")); }
    static bool options() { return enabled(QStringLiteral("options")); }
    static bool servicePlans() { return enabled(QStringLiteral("service_plans")); }
    static bool catalog() { return enabled(QStringLiteral("catalog")); }
    static bool safety() { return enabled(QStringLiteral("safety")); }
    static bool timeV2() { return enabled(QStringLiteral("time_v2")); }
    static bool smsV2() { return enabled(QStringLiteral("sms_v2")); }
    static bool dailyLog() { return enabled(QStringLiteral("daily_log")); }
    static bool jobMoney() { return enabled(QStringLiteral("job_money")); }
    static bool punchV2() { return enabled(QStringLiteral("punch_v2")); }
    static bool booking() { return enabled(QStringLiteral("booking")); }
    static bool capture() { return enabled(QStringLiteral("capture")); }

    // The delivered list of this build.
    static QString deliveredList();
    // Replaces the list (none: back to the delivered one); for tests.
    static void setListForTesting(const QString* list);
};

}  // namespace hm
