#include "data/models/integration/companycam_connection.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

CompanyCamConnection CompanyCamConnection::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.flag("connected", false),         r.flag("auto_create_projects", true),
            r.flag("auto_import_photos", true), r.optDate("last_synced_at"),
            r.optDate("token_expires_at"),      r.optText("scopes")};
}

Json CompanyCamConnection::toJson() const {
    return JsonWriter()
        .put("connected", connected)
        .put("auto_create_projects", autoCreateProjects)
        .put("auto_import_photos", autoImportPhotos)
        .put("last_synced_at", lastSyncedAt)
        .put("token_expires_at", tokenExpiresAt)
        .put("scopes", scopes)
        .take();
}

}  // namespace hm
