#include "data/models/field/job_form.h"

#include "data/json/json_reader.h"
#include "data/models/catalog/catalog_records.h"

namespace hm {

std::optional<JobForm> JobForm::next() const {
    const Json* value = JsonReader(raw).find("next");
    if (!value || !value->is_object()) return std::nullopt;
    return JobForm(*value);
}

QString formLabel(const Json& value, const QString& lang) {
    if (value.is_null()) return {};
    if (!value.is_object()) return JsonReader::textForm(value);
    return pickLabel(value, lang, {});
}

}  // namespace hm
