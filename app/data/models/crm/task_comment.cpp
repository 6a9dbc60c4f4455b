#include "data/models/crm/task_comment.h"

#include "data/json/json_reader.h"

namespace hm {

TaskComment TaskComment::fromJson(const Json& json) {
    const JsonReader r(json);
    TaskComment c;
    c.id = r.text("id");
    r.text("task_id");  // must be text, not kept
    c.userId = r.idOr("user_id", QString());
    c.body = r.textOr("body", QString());
    if (r.has("user")) {
        const JsonReader user(*r.find("user"));
        c.name = user.optText("name");
        c.avatar = user.optText("avatar");
    }
    c.createdAt = r.lenientDate("created_at");
    c.mentionedUserIds = r.optTextForms("mentioned_user_ids");
    return c;
}

TaskStats TaskStats::fromJson(const Json& json) {
    const JsonReader r(json);
    return TaskStats{r.lenientCount("pending"),         r.lenientCount("in_progress"),
                     r.lenientCount("completed_today"), r.lenientCount("overdue"),
                     r.lenientCount("snoozed"),         r.lenientCount("total")};
}

}  // namespace hm
