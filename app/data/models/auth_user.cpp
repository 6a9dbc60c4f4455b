#include "data/models/auth_user.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {
namespace {

// The snake-case key, else its camel-case fallback when the first is missing or null.
const char* keyWithFallback(const JsonReader& r, const char* key, const char* fallback) {
    return r.has(key) ? key : fallback;
}

}  // namespace

UserType AuthUser::userTypeFromJson(const Json* value) {
    if (!value || value->is_null()) return UserType::fabricator;
    const QString text = JsonReader::textForm(*value);
    if (text == QStringLiteral("client")) return UserType::homeowner;
    return enumFromJsonValue<UserType>(text.toStdString()).value_or(UserType::fabricator);
}

AuthUser AuthUser::fromJson(const Json& json) {
    const JsonReader r(json);
    AuthUser u;
    u.id = r.id("id");
    u.name = r.text("name");
    u.email = r.text("email");
    u.userType = userTypeFromJson(r.find(keyWithFallback(r, "user_type", "userType")));
    u.phone = r.optText("phone");
    u.avatar = r.optText("avatar");
    u.emailVerifiedAt = r.optDate(keyWithFallback(r, "email_verified_at", "emailVerifiedAt"));
    u.createdAt = r.optDate(keyWithFallback(r, "created_at", "createdAt"));
    u.hasGoogleConnected = r.flag("has_google_connected", false);
    u.hasAppleConnected = r.flag("has_apple_connected", false);
    u.isAdmin = r.flag("is_admin", false);
    u.company = r.optRecord<AuthCompany>("company");
    u.deletionRequestedAt = r.optDate("deletion_requested_at");
    return u;
}

Json AuthUser::toJson() const {
    return JsonWriter()
        .put("id", id)
        .put("name", name)
        .put("email", email)
        .put("userType", userType)
        .put("phone", phone)
        .put("avatar", avatar)
        .put("emailVerifiedAt", emailVerifiedAt)
        .put("createdAt", createdAt)
        .put("has_google_connected", hasGoogleConnected)
        .put("has_apple_connected", hasAppleConnected)
        .put("is_admin", isAdmin)
        .put("company", company)
        .put("deletion_requested_at", deletionRequestedAt)
        .take();
}

}  // namespace hm
