#include "data/models/user.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

User User::fromJson(const Json& json) {
    const JsonReader r(json);
    User u;
    u.id = r.id("id");
    u.name = r.textOr("name", QString());
    u.email = r.textOr("email", QString());
    const Json* type = r.find("user_type");
    u.userType = type && type->is_string() && type->get_ref<const std::string&>() == "client"
                     ? UserType::homeowner
                     : r.enumOr("user_type", UserType::fabricator);
    u.phone = r.optText("phone");
    u.avatar = r.optText("avatar");
    u.emailVerifiedAt = r.optDate("email_verified_at");
    u.createdAt = r.optDate("created_at");
    u.company = r.optRecord<Company>("company");
    u.googleId = r.optText("google_id");
    u.appleId = r.optText("apple_id");
    u.userTypeSetAt = r.optDate("user_type_set_at");
    u.deletionRequestedAt = r.optDate("deletion_requested_at");
    return u;
}

Json User::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("email", email)
        .put("user_type", userType)
        .put("phone", phone)
        .put("avatar", avatar)
        .put("email_verified_at", emailVerifiedAt)
        .put("created_at", createdAt)
        .put("company", company)
        .put("google_id", googleId)
        .put("apple_id", appleId)
        .put("user_type_set_at", userTypeSetAt)
        .put("deletion_requested_at", deletionRequestedAt)
        .take();
}

}  // namespace hm
