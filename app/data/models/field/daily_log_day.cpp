#include "data/models/field/daily_log_day.h"

#include "data/datasources/answer_maps.h"
#include "data/json/json_reader.h"

namespace hm {

std::optional<QString> DailyLogDay::text(std::string_view key) const {
    return JsonReader(log()).optText(key);
}

QList<Json> DailyLogDay::list(std::string_view key) const {
    return answers::mapList(log(), key);
}

QStringList DailyLogDay::photos() const {
    return JsonReader(log()).textList("photos");
}

std::optional<DateTime> DailyLogDay::signedAt() const {
    const auto value = text("signed_at");
    if (!value) return std::nullopt;
    const auto parsed = DateTime::parseIso8601(*value);
    if (!parsed) return std::nullopt;
    return parsed->toLocal();
}

std::optional<QString> DailyLogDay::signedBy() const {
    const Json signer = answers::mapOrEmpty(log(), "signer");
    return JsonReader(signer).optText("name");
}

}  // namespace hm
