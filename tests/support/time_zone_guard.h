#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace hm::test {

// Runs a test in a fixed local time zone (an IANA name) and puts the previous one back.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone)
        : hadZone_(qEnvironmentVariableIsSet("TZ")), previous_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneGuard() {
        if (hadZone_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    bool hadZone_;
    QByteArray previous_;
};

}  // namespace hm::test
