#include "data/models/admin/admin_live_feed.h"

#include "data/json/json_reader.h"

namespace hm {

AdminLiveFeedEvent AdminLiveFeedEvent::fromJson(const Json& json) {
    const JsonReader r(json);
    AdminLiveFeedEvent e;
    e.id = r.idOr("id", QString());
    e.type = r.textOr("type", e.type);
    e.typeLabel = r.textOr("type_label", QString());
    e.message = r.textOr("message", QString());
    e.createdAt = r.lenientDate("created_at");
    return e;
}

AdminLiveFeedStats AdminLiveFeedStats::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.truncIntOr("today", 0), r.truncIntOr("last_hour", 0), r.truncIntOr("pieces_today", 0),
            r.truncIntOr("quotes_today", 0), r.truncIntOr("online_now", 0)};
}

AdminOnlineUser AdminOnlineUser::fromJson(const Json& json) {
    const JsonReader r(json);
    AdminOnlineUser u;
    u.id = r.idOr("id", QString());
    u.name = r.textOr("name", QString());
    u.email = r.textOr("email", QString());
    u.avatar = r.optText("avatar");
    u.currentScreen = r.optText("current_screen");
    u.companyName = r.optText("company_name");
    u.lastActiveAt = r.lenientDate("last_active_at");
    return u;
}

AdminOnlineSnapshot AdminOnlineSnapshot::fromJson(const Json& json) {
    const JsonReader r(json);
    AdminOnlineSnapshot s;
    s.onlineNow = r.listOf<AdminOnlineUser>("online_now");
    s.recentlyActive = r.listOf<AdminOnlineUser>("recently_active");
    s.activeTodayUsers = r.listOf<AdminOnlineUser>("active_today_users");
    s.activeToday = r.truncIntOr("active_today", 0);
    return s;
}

AdminLiveFeed AdminLiveFeed::fromJson(const Json& json) {
    const JsonReader r(json);
    return AdminLiveFeed(r.listOf<AdminLiveFeedEvent>("events"), r.recordOrEmpty<AdminLiveFeedStats>("stats"),
                         r.recordOrEmpty<AdminOnlineSnapshot>("online"));
}

}  // namespace hm
