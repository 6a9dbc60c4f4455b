#pragma once

#include <QString>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

// The shop's production capacity. Its JSON keys are camel-case.
struct ShopCapacity {
    qint64 dailyJobs = 0;
    qint64 weeklyJobs = 0;
    qint64 concurrentFabrications = 0;

    static ShopCapacity fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ShopCapacity&) const = default;
};

struct Shift {
    QString name;
    QString start;  // "HH:mm"
    QString end;    // "HH:mm"

    static Shift fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Shift&) const = default;
};

struct ShopSettings {
    ShopCapacity capacity;
    std::vector<Shift> shifts;

    static ShopSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ShopSettings&) const = default;
};

}  // namespace hm
