#include "data/models/sso_connection_view.h"

#include "data/json/json.h"
#include "data/json/json_reader.h"

namespace hm {
namespace {

bool literalTrue(const JsonReader& r, std::string_view key) {
    const Json* value = r.find(key);
    return value && value->is_boolean() && value->get<bool>();
}

}  // namespace

SsoConnectionView SsoConnectionView::parse(const Json& data) {
    const JsonReader r(data);
    SsoConnectionView view;
    view.enabled = literalTrue(r, "enabled");
    view.requireSso = literalTrue(r, "require_sso");
    view.emailDomain = r.optText("email_domain");
    view.domainVerified = literalTrue(r, "domain_verified");
    view.dnsHost = r.optText("dns_host");
    view.dnsValue = r.optText("dns_value");
    view.certFingerprint = r.optText("cert_fingerprint");
    view.defaultRole = r.textOr("default_role", QStringLiteral("member"));
    view.roles = r.optTextForms("roles").value_or(QStringList());
    view.acsUrl = r.textOr("acs_url", QString());
    view.metadataUrl = r.textOr("metadata_url", QString());
    view.entityId = r.textOr("entity_id", QString());
    view.loginUrl = r.textOr("login_url", QString());
    view.companyName = r.textOr("company_name", QString());
    // The identity provider's own ids come along; they are checked but not kept.
    r.expect("idp_entity_id", JsonReader::Kind::text);
    r.expect("idp_sso_url", JsonReader::Kind::text);
    return view;
}

SsoDiscover SsoDiscover::parse(const Json& data) {
    const JsonReader r(data);
    SsoDiscover discover;
    discover.sso = literalTrue(r, "sso");
    discover.required = literalTrue(r, "required");
    discover.recovery = literalTrue(r, "recovery");
    discover.startUrl = r.optText("start_url");
    r.expect("company_name", JsonReader::Kind::text);
    return discover;
}

}  // namespace hm
