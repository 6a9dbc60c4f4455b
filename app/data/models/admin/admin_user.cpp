#include "data/models/admin/admin_user.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

AdminUser AdminUser::fromJson(const Json& json) {
    const JsonReader r(json);
    AdminUser user;
    user.id = r.id("id");
    user.name = r.textOr("name", QString());
    user.email = r.textOr("email", QString());
    user.avatar = r.optText("avatar");
    user.companyName = r.optText("company_name");
    user.lastLoginAt = r.optText("last_login_at");
    user.createdAt = r.optText("created_at");
    return user;
}

Json AdminUser::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("email", email)
        .put("avatar", avatar)
        .put("company_name", companyName)
        .put("last_login_at", lastLoginAt)
        .put("created_at", createdAt)
        .take();
}

}  // namespace hm
