#include "data/repositories/quickbooks_repository.h"

#include <cmath>

#include "core/config/api_constants.h"
#include "core/log/debug_console.h"
#include "core/network/http_client.h"
#include "core/network/transport_error.h"
#include "core/state/ref.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/datasources/response_envelope.h"
#include "data/json/enum_table.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

void trace(const QString& line) {
    debugPrint(QStringLiteral("🔌 QuickBooks Repository: ") + line);
}

QString jsonTypeName(const Json* value) {
    return value ? QString::fromLatin1(value->type_name()) : QStringLiteral("absent");
}

}  // namespace

QCoro::Task<HttpResponse> QuickBooksRepository::send(QByteArray method, QString path, Json body,
                                                     QueryParameters query) const {
    RequestBody request = body.is_null() ? RequestBody() : RequestBody(std::move(body));
    co_return co_await sendDirect(client_, std::move(method), std::move(path), std::move(request),
                                  std::move(query));
}

QCoro::Task<HttpResponse> QuickBooksRepository::sendEmpty(QByteArray method, QString path,
                                                          QueryParameters query) const {
    co_return co_await sendDirect(client_, std::move(method), std::move(path), {}, std::move(query));
}

QCoro::Task<Json> QuickBooksRepository::dataMapOrEmptyOf(QByteArray method, QString path) const {
    const HttpResponse response = co_await sendEmpty(std::move(method), std::move(path));
    co_return answers::dataMapOrEmpty(response);
}

QCoro::Task<std::vector<Json>> QuickBooksRepository::requiredRows(QString path) const {
    const HttpResponse response = co_await sendEmpty("GET", std::move(path));
    const QList<Json> rows = answers::requiredMapList(answers::body(response), "data");
    co_return std::vector<Json>(rows.begin(), rows.end());
}

qint64 QuickBooksRepository::asInt(const Json* value) {
    if (!value || value->is_null()) return 0;
    if (value->is_number_integer()) return value->get<qint64>();
    if (value->is_number()) return static_cast<qint64>(std::trunc(value->get<double>()));
    const QString text = value->is_string() ? QString::fromStdString(value->get<std::string>())
                                            : QString::fromStdString(value->dump());
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok ? number : 0;
}

std::optional<QuickBooksConnection> QuickBooksRepository::readConnection(const Json& body) {
    const Json* data = Env::find(body, "data");
    trace(QStringLiteral("status data is ") + jsonTypeName(data));
    if (!data || data->is_null()) return std::nullopt;
    const Json* object = data;
    if (data->is_array()) {
        if (data->size() != 1 || !(*data)[0].is_object()) {
            trace(QStringLiteral("list of %1 items, not connected").arg(data->size()));
            return std::nullopt;
        }
        object = &(*data)[0];
    } else if (!data->is_object()) {
        return std::nullopt;
    }
    const Json* connected = Env::find(*object, "connected");
    if (connected && connected->is_boolean() && !connected->get<bool>() && !Env::has(*object, "id")) {
        trace(QStringLiteral("backend reports not connected"));
        return std::nullopt;
    }
    try {
        QuickBooksConnection connection = QuickBooksConnection::fromJson(*object);
        trace(QStringLiteral("connection active: ") +
              (connection.isActive ? QStringLiteral("yes") : QStringLiteral("no")));
        return connection;
    } catch (const std::exception& error) {
        trace(QStringLiteral("connection did not read: ") + QString::fromUtf8(error.what()));
        throw;
    }
}

Json QuickBooksRepository::syncSettingsBody(const Json& settings) {
    static const std::pair<const char*, const char*> kKeys[] = {
        {"auto_sync_enabled", "auto_sync_enabled"},
        {"auto_sync_interval_minutes", "auto_sync_interval"},
        {"sync_customers_on_connect", "sync_customers_on_connect"},
        {"sync_products_on_connect", "sync_products_on_connect"},
        {"auto_export_orders", "auto_export_invoices"},
        {"auto_retry_failed", "auto_retry_failed"},
        {"max_retry_attempts", "max_retry_attempts"},
    };
    Json body = Json::object();
    for (const auto& [given, sent] : kKeys)
        if (const Json* value = Env::find(settings, given)) body[sent] = *value;
    return body;
}

std::vector<QuickBooksSyncLog> QuickBooksRepository::readSyncHistory(const Json& body) {
    const Json* data = Env::find(body, "data");
    QList<Json> rows;
    if (data && data->is_array())
        rows = Env::list(data);
    else if (data && data->is_object())
        rows = Env::list(Env::find(*data, "data"));
    std::vector<QuickBooksSyncLog> out;
    for (const Json& row : rows) out.push_back(QuickBooksSyncLog::fromJson(row));
    return out;
}

QCoro::Task<std::optional<QuickBooksConnection>> QuickBooksRepository::getConnection() const {
    const HttpResponse response = co_await sendEmpty("GET", QStringLiteral("/quickbooks/status"));
    co_return readConnection(answers::body(response));
}

QCoro::Task<QString> QuickBooksRepository::getAuthUrl() const {
    QueryBuilder query;
    query.add(QStringLiteral("platform"), QStringLiteral("web"));
    const HttpResponse response = co_await sendEmpty("GET", QStringLiteral("/quickbooks/auth-url"), query);
    co_return answers::requiredText(answers::dataMap(response), "authorization_url");
}

QCoro::Task<void> QuickBooksRepository::disconnect() const {
    co_await sendEmpty("POST", QStringLiteral("/quickbooks/disconnect"));
}

QCoro::Task<void> QuickBooksRepository::updateSyncSettings(Json settings) const {
    co_await send("PUT", QStringLiteral("/quickbooks/settings"), syncSettingsBody(settings));
}

QCoro::Task<Json> QuickBooksRepository::syncPreview() const {
    co_return co_await dataMapOrEmptyOf("GET", QStringLiteral("/quickbooks/sync-preview"));
}

QCoro::Task<Json> QuickBooksRepository::syncExecute(QStringList operations,
                                                    std::optional<QStringList> orderIds) const {
    BodyBuilder body;
    body.set("operations", operations);
    if (orderIds && !orderIds->isEmpty()) body.set("order_ids", *orderIds);
    const HttpResponse response =
        co_await send("POST", QStringLiteral("/quickbooks/sync-execute"), body.build());
    co_return answers::dataMapOrEmpty(response);
}

QCoro::Task<Json> QuickBooksRepository::syncAll() const {
    co_return co_await dataMapOrEmptyOf("POST", QStringLiteral("/quickbooks/sync-all"));
}

QCoro::Task<Json> QuickBooksRepository::syncCustomers() const {
    co_return co_await dataMapOrEmptyOf("POST", QStringLiteral("/quickbooks/sync-customers"));
}

QCoro::Task<Json> QuickBooksRepository::syncProducts() const {
    co_return co_await dataMapOrEmptyOf("POST", QStringLiteral("/quickbooks/sync-products"));
}

QCoro::Task<Json> QuickBooksRepository::importUpdates() const {
    co_return co_await dataMapOrEmptyOf("POST", QStringLiteral("/quickbooks/import-updates"));
}

QCoro::Task<Json> QuickBooksRepository::getSyncSummary() const {
    const HttpResponse response = co_await sendEmpty("GET", QStringLiteral("/quickbooks/sync-summary"));
    co_return answers::dataMap(response);
}

QCoro::Task<std::vector<QuickBooksSyncLog>> QuickBooksRepository::getSyncHistory(
    std::optional<QuickBooksSyncType> syncType, std::optional<QuickBooksSyncDirection> direction,
    std::optional<QuickBooksSyncStatus> status) const {
    QueryBuilder query;
    if (syncType) query.add(QStringLiteral("sync_type"), enumJsonText(*syncType));
    if (direction) query.add(QStringLiteral("direction"), enumJsonText(*direction));
    if (status) query.add(QStringLiteral("status"), enumJsonText(*status));
    query.add(QStringLiteral("page"), 1).add(QStringLiteral("per_page"), 20);
    const HttpResponse response =
        co_await sendEmpty("GET", QStringLiteral("/quickbooks/sync-history"), query);
    co_return readSyncHistory(answers::body(response));
}

QCoro::Task<std::vector<Json>> QuickBooksRepository::getExportQueue() const {
    trace(QStringLiteral("GET /quickbooks/export-queue"));
    try {
        const HttpResponse response = co_await sendEmpty("GET", QStringLiteral("/quickbooks/export-queue"));
#ifndef NDEBUG
        trace(QStringLiteral("export queue answer: ") + QString::fromStdString(response.data.dump()));
#endif
        const QList<Json> rows = answers::requiredMapList(answers::body(response), "data");
        co_return std::vector<Json>(rows.begin(), rows.end());
    } catch (const TransportError& error) {
        trace(QStringLiteral("export queue failed: ") + error.message());
        if (error.response()) {
#ifndef NDEBUG
            trace(QStringLiteral("Server error message: ") +
                  QString::fromStdString(error.response()->data.dump()));
#endif
            trace(QStringLiteral("status %1").arg(error.response()->statusCode));
        }
        throw;
    } catch (const std::exception& error) {
        trace(QStringLiteral("export queue failed: ") + QString::fromUtf8(error.what()));
        throw;
    }
}

QCoro::Task<void> QuickBooksRepository::retryExport(QString exportId) const {
    co_await sendEmpty("POST", QStringLiteral("/quickbooks/retry/") + ApiConstants::segment(exportId));
}

QCoro::Task<void> QuickBooksRepository::bulkExportOrders(QStringList orderIds) const {
    co_await send("POST", QStringLiteral("/quickbooks/bulk-export"),
                  BodyBuilder().set("order_ids", orderIds).build());
}

QCoro::Task<std::vector<QuickBooksPendingChange>> QuickBooksRepository::getPendingChanges() const {
    const HttpResponse response = co_await sendEmpty("GET", QStringLiteral("/quickbooks/pending-changes"));
    co_return answers::toRecords<QuickBooksPendingChange>(
        answers::mapList(answers::dataMap(response), "pending_changes"));
}

QCoro::Task<void> QuickBooksRepository::approvePendingChange(QString changeId) const {
    co_await sendEmpty("POST", QStringLiteral("/quickbooks/pending-changes/") +
                                   ApiConstants::segment(changeId) + QStringLiteral("/approve"));
}

QCoro::Task<void> QuickBooksRepository::rejectPendingChange(QString changeId) const {
    co_await sendEmpty("POST", QStringLiteral("/quickbooks/pending-changes/") +
                                   ApiConstants::segment(changeId) + QStringLiteral("/reject"));
}

QCoro::Task<QuickBooksApproveAllResult> QuickBooksRepository::approveAllPendingChanges() const {
    const Json data =
        co_await dataMapOrEmptyOf("POST", QStringLiteral("/quickbooks/pending-changes/approve-all"));
    co_return QuickBooksApproveAllResult{asInt(Env::find(data, "applied")), asInt(Env::find(data, "failed"))};
}

const state::Provider<std::shared_ptr<QuickBooksRepository>>& quickBooksRepositoryProvider() {
    static const state::Provider<std::shared_ptr<QuickBooksRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<QuickBooksRepository>(watchDirectClient(ref)); },
        {QStringLiteral("quickBooksRepositoryProvider"), true});
    return provider;
}

}  // namespace hm
