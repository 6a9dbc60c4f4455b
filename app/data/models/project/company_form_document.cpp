#include "data/models/project/company_form_document.h"

#include "data/json/json_reader.h"
#include "data/json/json_writer.h"

namespace hm {

CompanyFormDocument CompanyFormDocument::fromJson(const Json& json) {
    const JsonReader r(json);
    CompanyFormDocument d;
    d.id = r.id("id");
    d.name = r.textOr("name", QStringLiteral("Form"));
    d.size = r.truncIntOr("size", 0);
    return d;
}

}  // namespace hm
