#include "data/models/subdomain_check_result.h"

#include "data/json/json_reader.h"

namespace hm {

SubdomainCheckResult SubdomainCheckResult::fromJson(const Json& json) {
    const JsonReader r(json);
    SubdomainCheckResult s;
    s.available = r.flag("available", false);
    s.subdomain = r.optText("subdomain");
    s.suggestions = r.textList("suggestions");
    s.error = r.optText("error");
    return s;
}

}  // namespace hm
