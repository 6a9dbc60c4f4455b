#include "data/repositories/quickbooks_desktop_repository.h"

#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/response_envelope.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/repositories/direct_request.h"
#include "data/repositories/repository_value.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

}  // namespace

std::optional<DateTime> QbdStatus::date(const Json* value) {
    if (!value || value->is_null()) return std::nullopt;
    const std::optional<DateTime> parsed = DateTime::parseIso8601(JsonReader::textForm(*value));
    if (!parsed) return std::nullopt;
    return parsed->toLocal();
}

QbdStatus QbdStatus::fromJson(const Json& json) {
    const JsonReader r(json);
    QbdStatus status;
    const Json* connected = r.find("connected");
    status.connected = connected && connected->is_boolean() && connected->get<bool>();
    status.username = r.optId("username");
    status.companyFile = r.optId("company_file");
    status.syncFrom = date(r.find("sync_from"));
    status.lastSessionAt = date(r.find("last_session_at"));
    status.lastSuccessAt = date(r.find("last_success_at"));
    status.lastError = r.optId("last_error");
    const Json synced = Env::map(r.find("synced"));
    for (const auto& [key, value] : synced.items())
        status.synced[QString::fromStdString(key)] = JsonReader(synced).truncIntOr(key, 0);
    for (const Json& error : Env::list(r.find("errors"))) {
        const JsonReader e(error);
        status.errors.push_back({e.idOr("kind", QString()), e.idOr("error", QString())});
    }
    return status;
}

QCoro::Task<QbdStatus> QuickBooksDesktopRepository::status() const {
    const HttpResponse response =
        co_await sendDirect(client_, "GET", QStringLiteral("/quickbooks-desktop/status"));
    co_return QbdStatus::fromJson(ResponseEnvelope::dataOrBody(response.data));
}

QCoro::Task<QbdCredentials> QuickBooksDesktopRepository::connect() const {
    const HttpResponse response =
        co_await sendDirect(client_, "POST", QStringLiteral("/quickbooks-desktop/connect"));
    const Json data = ResponseEnvelope::dataOrBody(response.data);
    co_return QbdCredentials{answers::requiredText(data, "username"),
                             answers::requiredText(data, "password")};
}

QCoro::Task<void> QuickBooksDesktopRepository::disconnect() const {
    co_await sendDirect(client_, "DELETE", QStringLiteral("/quickbooks-desktop/disconnect"));
}

QCoro::Task<QByteArray> QuickBooksDesktopRepository::qwc() const {
    const HttpResponse response =
        co_await sendDirect(client_, "GET", QStringLiteral("/quickbooks-desktop/qwc"));
    co_return answers::bytes(response);
}

const state::Provider<std::shared_ptr<QuickBooksDesktopRepository>>& quickBooksDesktopRepositoryProvider() {
    static const state::Provider<std::shared_ptr<QuickBooksDesktopRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<QuickBooksDesktopRepository>(watchDirectClient(ref)); },
        {QStringLiteral("quickBooksDesktopRepositoryProvider")});
    return provider;
}

const state::FutureProvider<QbdStatus>& qbdStatusProvider() {
    static const state::FutureProvider<QbdStatus> provider =
        repositoryValue(QStringLiteral("qbdStatusProvider"), quickBooksDesktopRepositoryProvider(),
                        &QuickBooksDesktopRepository::status);
    return provider;
}

}  // namespace hm
