#include "data/models/auth_response.h"

#include "data/json/json_writer.h"

namespace hm {

Json AuthResponse::toJson() const {
    return JsonWriter()
        .put("message", message)
        .put("user", user)
        .put("needsUserType", needsUserType)
        .put("needsName", needsName)
        .take();
}

}  // namespace hm
