#include "data/datasources/crm_datasource.h"

#include "core/config/api_constants.h"
#include "core/log/debug_console.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"
#include "data/models/crm/client_storage.h"
#include "data/models/crm/global_search_result.h"

namespace hm {

namespace {

using Env = ResponseEnvelope;

// The keys a create and an update share, in body order, from "phone" to "tax_exempt".
void addContactAndPlace(BodyBuilder& body, const ClientFields& f) {
    body.opt("phone", f.phone)
        .opt("cell", f.cell)
        .opt("address", f.address)
        .opt("address_line_2", f.addressLine2)
        .opt("city", f.city)
        .opt("state", f.state)
        .opt("zip_code", f.zipCode)
        .opt("country", f.country)
        .opt("notes", f.notes)
        .opt("source", f.source)
        .opt("tags", f.tags)
        .opt("latitude", f.latitude)
        .opt("longitude", f.longitude)
        .opt("place_id", f.placeId)
        .opt("formatted_address", f.formattedAddress)
        .opt("po_required", f.poRequired)
        .opt("tax_exempt", f.taxExempt);
    CrmDataSource::addSurchargeOverride(body, f.surchargeOverride);
    body.opt("credit_limit", f.creditLimit)
        .opt("credit_limit_enabled", f.creditLimitEnabled)
        .opt("credit_limit_notes", f.creditLimitNotes);
}

void addCommission(BodyBuilder& body, const ClientFields& f) {
    body.opt("commission_enabled", f.commissionEnabled)
        .opt("commission_type", f.commissionType)
        .opt("commission_rate_type", f.commissionRateType)
        .opt("commission_percentage", f.commissionPercentage)
        .opt("commission_fixed_amount", f.commissionFixedAmount)
        .opt("commission_visible_to_customer", f.commissionVisibleToCustomer)
        .opt("commission_notes", f.commissionNotes);
}

Json reasonBody(const std::optional<QString>& reason) {
    return BodyBuilder().opt("reason", reason);
}

}  // namespace

void CrmDataSource::addSurchargeOverride(BodyBuilder& body, const std::optional<QString>& value) {
    // "inherit" clears the override on the backend; "on" forces it; any other value turns it off.
    if (!value) return;
    if (*value == u"inherit")
        body.setNull("surcharge_override");
    else
        body.set("surcharge_override", *value == u"on");
}

Client CrmDataSource::readClient(const HttpResponse& response) {
    return Client::fromJson(Env::keyed(response.data, "client"));
}

QCoro::Task<Client> CrmDataSource::clientOf(Request request) const {
    const HttpResponse response = co_await send(std::move(request));
    co_return readClient(response);
}

QCoro::Task<Client> CrmDataSource::clientCall(Method method, const QString& path, RequestBody body) const {
    Request request{method, path, {}, std::move(body), std::nullopt};
    return clientOf(std::move(request));
}

QCoro::Task<QList<Client>> CrmDataSource::getClients(std::optional<int> perPage,
                                                     std::optional<QString> search, bool all,
                                                     bool includeInactive,
                                                     std::optional<QString> accountId) const {
    QueryBuilder query;
    if (includeInactive) query.add(QStringLiteral("status"), QStringLiteral("all"));
    query.opt(QStringLiteral("account_id"), accountId);
    if (search && !search->isEmpty()) {
        query.add(QStringLiteral("search"), *search).add(QStringLiteral("per_page"), perPage.value_or(20));
    } else if (all) {
        query.add(QStringLiteral("all"), true);
    } else {
        query.add(QStringLiteral("per_page"), perPage.value_or(20));
    }
    const QString path = QStringLiteral("/clients");
    const HttpResponse response = co_await get(path, query);
    co_return convertAll<Client>(Env::rows(response.data));
}

QCoro::Task<PaginatedClients> CrmDataSource::getClientsPaginated(int page, std::optional<QString> search,
                                                                 std::optional<QString> status,
                                                                 std::optional<QString> clientType,
                                                                 std::optional<QString> source,
                                                                 std::optional<QStringList> tags) const {
    const QueryParameters query = QueryBuilder()
                                      .add(QStringLiteral("per_page"), 50)
                                      .add(QStringLiteral("page"), page)
                                      .opt(QStringLiteral("status"), status)
                                      .nonEmpty(QStringLiteral("search"), search)
                                      .nonEmpty(QStringLiteral("type"), clientType)
                                      .nonEmpty(QStringLiteral("source"), source)
                                      .joined(QStringLiteral("tags"), tags);
    const QString path = QStringLiteral("/clients");
    const HttpResponse response = co_await get(path, query);
    co_return parsePage<Client>(response, page, &Client::fromJson);
}

QCoro::Task<ClientFilterOptions> CrmDataSource::getClientFilterOptions() const {
    const QString path = QStringLiteral("/clients/filter-options");
    const HttpResponse response = co_await get(path);
    const Json data = Env::map(Env::find(Env::body(response.data), "data"));
    co_return ClientFilterOptions{Env::texts(Env::find(data, "sources")),
                                  Env::texts(Env::find(data, "tags"))};
}

QCoro::Task<Client> CrmDataSource::getClient(QString id) const {
    const QString path = ApiConstants::clientById(id);
    const HttpResponse response = co_await get(path);
    try {
        co_return readClient(response);
    } catch (const std::exception& e) {
#ifndef NDEBUG
        debugPrint(QStringLiteral("[CLIENT PARSE ERROR] ") + QString::fromUtf8(e.what()));
        const Json* record = Env::has(response.data, "client") ? Env::find(response.data, "client")
                             : Env::has(response.data, "data") ? Env::find(response.data, "data")
                                                               : &response.data;
        debugPrint(QStringLiteral("[CLIENT RAW JSON] ") + QString::fromStdString(record->dump()));
#endif
        throw;
    }
}

QCoro::Task<Client> CrmDataSource::createClient(ClientFields f, bool createAccount) const {
    BodyBuilder body;
    body.set("name", f.name)
        .opt("price_list_id", f.priceListId)
        .opt("default_pricing_tier_id", f.defaultPricingTierId)
        .opt("discount_percentage", f.discountPercentage)
        .opt("type", f.type)
        .opt("dealer_type", f.dealerType)
        .opt("dealer_type_custom", f.dealerTypeCustom)
        .opt("account_id", f.accountId);
    if (!f.accountId) body.opt("account_name", f.accountName);
    body.opt("email", f.email).opt("locale", f.locale);
    addContactAndPlace(body, f);
    body.opt("avatar_url", f.avatarUrl).flagIfSet("create_account", createAccount);
    addCommission(body, f);
    const QString path = QStringLiteral("/clients");
    const HttpResponse response = co_await post(path, body.build());
#ifndef NDEBUG
    debugPrint(QStringLiteral("createClient response: ") + QString::fromStdString(response.data.dump()));
#endif
    co_return readClient(response);
}

QCoro::Task<Client> CrmDataSource::updateClient(QString id, ClientFields f, ClientUpdateSwitches s) const {
    BodyBuilder body;
    body.set("name", f.name).opt("price_list_id", f.priceListId);
    if (f.defaultPricingTierId || s.clearPricingTier)
        body.always("default_pricing_tier_id", f.defaultPricingTierId);
    body.opt("discount_percentage", f.discountPercentage)
        .opt("type", f.type)
        .always("dealer_type", f.dealerType)
        .always("dealer_type_custom", f.dealerTypeCustom);
    if (f.accountId || s.clearAccount) body.always("account_id", f.accountId);
    if (!f.accountId && !s.clearAccount) body.opt("account_name", f.accountName);
    body.opt("email", f.email);
    if (f.locale || s.sendLocale) body.always("locale", f.locale);
    addContactAndPlace(body, f);
    if (f.avatarUrl || s.clearAvatar) body.always("avatar", f.avatarUrl);
    addCommission(body, f);
    for (const QString& key : s.nullKeys) {
        const std::string name = key.toStdString();
        if (!body.json().contains(name)) body.setNull(name);
    }
    co_return co_await clientCall(Method::Put, ApiConstants::clientById(id), RequestBody(body.build()));
}

QCoro::Task<Client> CrmDataSource::patchClient(Json fields, QString id) const {
    co_return co_await clientCall(Method::Put, ApiConstants::clientById(id), RequestBody(std::move(fields)));
}

QCoro::Task<void> CrmDataSource::deleteClient(QString id, bool detachProjects) const {
    QueryBuilder query;
    if (detachProjects) query.add(QStringLiteral("detach_projects"), 1);
    const QString path = ApiConstants::clientById(id);
    co_await del(path, {}, query);
}

QCoro::Task<Client> CrmDataSource::lockClient(QString id, std::optional<QString> reason) const {
    co_return co_await clientCall(Method::Post, ApiConstants::clientLock(id),
                                  RequestBody(reasonBody(reason)));
}

QCoro::Task<Client> CrmDataSource::unlockClient(QString id) const {
    co_return co_await clientCall(Method::Post, ApiConstants::clientUnlock(id), RequestBody());
}

QCoro::Task<Client> CrmDataSource::deactivateClient(QString id, std::optional<QString> reason) const {
    co_return co_await clientCall(Method::Post, ApiConstants::clientDeactivate(id),
                                  RequestBody(reasonBody(reason)));
}

QCoro::Task<Client> CrmDataSource::reactivateClient(QString id) const {
    co_return co_await clientCall(Method::Post, ApiConstants::clientReactivate(id), RequestBody());
}

QCoro::Task<Client> CrmDataSource::setCreditLimit(QString id, double creditLimit,
                                                  std::optional<QString> notes) const {
    const Json body = BodyBuilder().set("credit_limit", creditLimit).opt("notes", notes);
    co_return co_await clientCall(Method::Post, ApiConstants::clientCreditLimit(id), RequestBody(body));
}

QCoro::Task<Client> CrmDataSource::removeCreditLimit(QString id) const {
    co_return co_await clientCall(Method::Delete, ApiConstants::clientCreditLimit(id), RequestBody());
}

QCoro::Task<Client> CrmDataSource::togglePoRequired(QString id, bool value) const {
    const Json body = BodyBuilder().set("po_required", value);
    co_return co_await clientCall(Method::Post, ApiConstants::clientPoRequired(id), RequestBody(body));
}

QCoro::Task<Client> CrmDataSource::setPortalAccess(QString id, bool enabled) const {
    const Json body = BodyBuilder().set("enabled", enabled);
    co_return co_await clientCall(Method::Post, ApiConstants::clientPortalAccess(id), RequestBody(body));
}

QCoro::Task<Json> CrmDataSource::generateMagicLink(QString id) const {
    const QString path = ApiConstants::clientGenerateMagicLink(id);
    const HttpResponse response = co_await post(path);
    const Json record = Env::dataOrBody(response.data);
    const Json* url = Env::find(record, "url");
    const Json* expiresAt = Env::find(record, "expires_at");
    if (!url || !url->is_string()) Env::typeFailure("url", "expected a text");
    if (!expiresAt || !expiresAt->is_string()) Env::typeFailure("expires_at", "expected a text");
    co_return Json{{"url", *url}, {"expires_at", *expiresAt}};
}

QCoro::Task<Json> CrmDataSource::sendMagicLinkEmail(QString id) const {
    const QString path = ApiConstants::clientSendMagicLinkEmail(id);
    const HttpResponse response = co_await post(path);
    const Json& body = Env::body(response.data);
    const Json* success = Env::find(body, "success");
    if (!success || !success->is_boolean()) Env::typeFailure("success", "expected a boolean");
    const Json message = Env::has(body, "message") ? body.at("message") : Json("");
    co_return Json{{"success", *success}, {"message", message}};
}

QCoro::Task<ClientStorage> CrmDataSource::getClientStorage(QString id) const {
    const QString path = ApiConstants::clientStorage(id);
    const HttpResponse response = co_await get(path);
    const Json record = Env::dataOrBody(response.data);
    co_return ClientStorage::fromJson(Env::has(record, "storage") ? Env::map(Env::find(record, "storage"))
                                                                  : record);
}

QCoro::Task<ClientFilesResponse> CrmDataSource::getClientFiles(QString id) const {
    const QString path = ApiConstants::clientFiles(id);
    const HttpResponse response = co_await get(path);
    co_return ClientFilesResponse::fromJson(Env::dataIfObject(response.data));
}

QCoro::Task<GlobalSearchResult> CrmDataSource::globalSearch(QString query, int limit) const {
    const QueryParameters params =
        QueryBuilder().add(QStringLiteral("q"), query).add(QStringLiteral("limit"), limit);
    const QString path = QStringLiteral("/global-search");
    const HttpResponse response = co_await get(path, params);
    const Json& body = Env::body(response.data);
    const Json* success = Env::find(body, "success");
    if (!success || *success != true || !Env::has(body, "data")) co_return GlobalSearchResult{};
    const Json data = Env::map(Env::find(body, "data"), false);
    const Json* inner = Env::find(data, "data");
    if (!inner || !inner->is_object()) co_return GlobalSearchResult::fromJson(data);
    Json record = *inner;
    const Json* meta = Env::find(data, "meta");
    record["meta"] = meta ? *meta : Json(nullptr);
    co_return GlobalSearchResult::fromJson(record);
}

const state::Provider<std::shared_ptr<CrmDataSource>>& crmDataSourceProvider() {
    static const state::Provider<std::shared_ptr<CrmDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<CrmDataSource>(ref.watch(apiClientProvider())); },
        {QStringLiteral("crmDataSourceProvider")});
    return provider;
}

}  // namespace hm
