#pragma once

#include <optional>

#include "core/time/date_time.h"
#include "data/models/map_record.h"

namespace hm {

// One job's daily log for one calendar day: the answer's "data" map, read through getters.
class DailyLogDay : public MapRecord {
public:
    using MapRecord::MapRecord;

    Json log() const { return map("log"); }
    Json crew() const { return map("crew"); }
    std::optional<Json> weather() const { return optMap("weather"); }
    bool isSigned() const { return textIs("status", "signed"); }
    bool isToday() const { return isTrue("is_today"); }
    bool exists() const { return isTrue("exists"); }
    // A value of the log itself.
    std::optional<QString> text(std::string_view key) const;
    QList<Json> list(std::string_view key) const;
    std::optional<QString> transcript() const { return text("transcript"); }
    std::optional<QString> language() const { return text("language"); }
    QStringList photos() const;
    // Local time; an unreadable value is none.
    std::optional<DateTime> signedAt() const;
    std::optional<QString> signedBy() const;
};

}  // namespace hm
