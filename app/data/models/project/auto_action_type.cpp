#include "data/models/project/auto_action_type.h"

#include "data/json/json.h"
#include "data/json/json_read_error.h"
#include "data/json/json_reader.h"

namespace hm {

AutoActionType AutoActionType::fromJson(const QString& key, const Json& entry) {
    const JsonReader r(entry);
    AutoActionType type;
    type.key = key;
    type.name = r.text("name");
    type.description = r.text("description");
    (void)r.text("icon");
    (void)r.optObject("config_fields");
    return type;
}

QList<AutoActionType> autoActionTypesFromJson(const Json& catalogue) {
    if (!catalogue.is_object())
        throw JsonReadError(JsonReadError::Kind::type, "data", "expected an object of action types");
    QList<AutoActionType> types;
    for (auto it = catalogue.begin(); it != catalogue.end(); ++it) {
        types.append(AutoActionType::fromJson(QString::fromStdString(it.key()), it.value()));
    }
    return types;
}

}  // namespace hm
