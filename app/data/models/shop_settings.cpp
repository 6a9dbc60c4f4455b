#include "data/models/shop_settings.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

ShopCapacity ShopCapacity::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncInt("dailyJobs"), r.truncInt("weeklyJobs"), r.truncInt("concurrentFabrications")};
}

Json ShopCapacity::toJson() const {
    return JsonWriter()
        .put("dailyJobs", dailyJobs)
        .put("weeklyJobs", weeklyJobs)
        .put("concurrentFabrications", concurrentFabrications)
        .take();
}

Shift Shift::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.text("name"), r.text("start"), r.text("end")};
}

Json Shift::toJson() const {
    return JsonWriter().put("name", name).put("start", start).put("end", end).take();
}

ShopSettings ShopSettings::fromJson(const Json& json) {
    const JsonReader r(json);
    ShopSettings s;
    s.capacity = r.record<ShopCapacity>("capacity");
    r.expectRequired("shifts", JsonReader::Kind::array);
    s.shifts = r.listOf<Shift>("shifts");
    return s;
}

Json ShopSettings::toJson() const {
    return JsonWriter().put("capacity", capacity).put("shifts", shifts).take();
}

}  // namespace hm
