#include "data/models/scheduling/time_clock_report_config.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

TimeClockReportCreator TimeClockReportCreator::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.id("id"), r.text("name"), r.text("email")};
}

Json TimeClockReportCreator::toJson() const {
    return JsonWriter().put("id", id).put("name", name).put("email", email).take();
}

TimeClockReportConfig TimeClockReportConfig::fromJson(const Json& json) {
    const JsonReader r(json);
    TimeClockReportConfig c;
    c.id = r.id("id");
    c.companyId = r.id("company_id");
    c.createdBy = r.id("created_by");
    c.frequency = r.text("frequency");
    r.expectRequired("recipients", JsonReader::Kind::array);
    c.recipients = r.textList("recipients");
    c.isEnabled = r.flag("is_enabled", true);
    c.dayOfWeek = r.optText("day_of_week");
    c.dayOfMonth = r.optTruncInt("day_of_month");
    c.sendAt = r.textOr("send_at", c.sendAt);
    c.lastSentAt = r.optDate("last_sent_at");
    c.creator = r.optRecord<TimeClockReportCreator>("creator");
    c.createdAt = r.optDate("created_at");
    c.updatedAt = r.optDate("updated_at");
    return c;
}

Json TimeClockReportConfig::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("company_id", companyId)
        .put("created_by", createdBy)
        .put("frequency", frequency)
        .put("recipients", recipients)
        .put("is_enabled", isEnabled)
        .put("day_of_week", dayOfWeek)
        .put("day_of_month", dayOfMonth)
        .put("send_at", sendAt)
        .put("last_sent_at", lastSentAt)
        .put("creator", creator)
        .put("created_at", createdAt)
        .put("updated_at", updatedAt)
        .take();
}

}  // namespace hm
