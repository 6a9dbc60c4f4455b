#include "data/models/field/job_form.h"

#include "data/json/json_reader.h"

namespace hm {

std::optional<JobForm> JobForm::next() const {
    const Json* value = JsonReader(raw).find("next");
    if (!value || !value->is_object()) return std::nullopt;
    return JobForm(*value);
}

QString formLabel(const Json& value, const QString& lang) {
    if (value.is_null()) return {};
    if (!value.is_object()) return JsonReader::textForm(value);
    for (const std::string& key : {lang.toStdString(), std::string("en")}) {
        auto it = value.find(key);
        if (it != value.end() && !it->is_null()) return JsonReader::textForm(*it);
    }
    return {};
}

}  // namespace hm
