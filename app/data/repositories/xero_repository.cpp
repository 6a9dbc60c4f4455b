#include "data/repositories/xero_repository.h"

#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/repositories/direct_request.h"
#include "data/repositories/quickbooks_desktop_repository.h"
#include "data/repositories/repository_value.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

bool xeroFlag(const JsonReader& r, std::string_view key) {
    const Json* value = r.find(key);
    return value && value->is_boolean() && value->get<bool>();
}

}  // namespace

XeroStatus XeroStatus::fromJson(const Json& json) {
    const JsonReader r(json);
    XeroStatus status;
    const Json* configured = r.find("configured");
    status.configured = !(configured && configured->is_boolean() && !configured->get<bool>());
    status.connected = xeroFlag(r, "connected");
    status.atLimit = xeroFlag(r, "at_limit");
    status.tenantName = r.optId("tenant_name");
    status.settings = JsonValue(Env::map(r.find("settings")));
    status.lastSyncAt = QbdStatus::date(r.find("last_sync_at"));
    if (const Json* counts = r.find("counts"); counts && counts->is_object()) {
        for (const auto& [key, value] : counts->items()) {
            if (!value.is_object()) Env::typeFailure("counts", "expected an object");
            const JsonReader c(value);
            status.counts[QString::fromStdString(key)] = {c.truncIntOr("synced", 0),
                                                          c.truncIntOr("failed", 0)};
        }
    }
    for (const Json& error : Env::list(r.find("errors"))) {
        const JsonReader e(error);
        status.errors.push_back({e.idOr("entity", QString()), e.idOr("last_error", QString())});
    }
    return status;
}

XeroAccount XeroAccount::fromJson(const Json& json) {
    const JsonReader r(json);
    return {r.idOr("id", QString()), r.idOr("code", QString()), r.idOr("name", QString()),
            r.idOr("type", QString())};
}

QCoro::Task<Json> XeroRepository::dataOf(QByteArray method, QString path) const {
    const HttpResponse response = co_await sendDirect(client_, std::move(method), std::move(path));
    co_return Env::dataOrBody(response.data);
}

QCoro::Task<XeroStatus> XeroRepository::status() const {
    const Json data = co_await dataOf("GET", QStringLiteral("/xero/status"));
    co_return XeroStatus::fromJson(data);
}

QCoro::Task<QString> XeroRepository::authUrl() const {
    const Json data = co_await dataOf("GET", QStringLiteral("/xero/auth-url"));
    co_return answers::requiredText(data, "url");
}

QCoro::Task<void> XeroRepository::updateSettings(Json settings) const {
    co_await sendDirect(client_, "PUT", QStringLiteral("/xero/settings"), std::move(settings));
}

QCoro::Task<std::vector<XeroAccount>> XeroRepository::accounts() const {
    const Json data = co_await dataOf("GET", QStringLiteral("/xero/accounts"));
    std::vector<XeroAccount> out;
    for (const Json& account : Env::list(Env::find(data, "accounts")))
        out.push_back(XeroAccount::fromJson(account));
    co_return out;
}

QCoro::Task<void> XeroRepository::sync() const {
    co_await sendDirect(client_, "POST", QStringLiteral("/xero/sync"));
}

QCoro::Task<Json> XeroRepository::importContacts() const {
    co_return co_await dataOf("POST", QStringLiteral("/xero/import-contacts"));
}

QCoro::Task<void> XeroRepository::disconnect() const {
    co_await sendDirect(client_, "DELETE", QStringLiteral("/xero/disconnect"));
}

const state::Provider<std::shared_ptr<XeroRepository>>& xeroRepositoryProvider() {
    static const state::Provider<std::shared_ptr<XeroRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<XeroRepository>(watchDirectClient(ref)); },
        {QStringLiteral("xeroRepositoryProvider")});
    return provider;
}

const state::FutureProvider<XeroStatus>& xeroStatusProvider() {
    static const state::FutureProvider<XeroStatus> provider = repositoryValue(
        QStringLiteral("xeroStatusProvider"), xeroRepositoryProvider(), &XeroRepository::status);
    return provider;
}

const state::FutureProvider<std::vector<XeroAccount>>& xeroAccountsProvider() {
    static const state::FutureProvider<std::vector<XeroAccount>> provider = repositoryValue(
        QStringLiteral("xeroAccountsProvider"), xeroRepositoryProvider(), &XeroRepository::accounts);
    return provider;
}

}  // namespace hm
