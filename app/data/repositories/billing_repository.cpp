#include "data/repositories/billing_repository.h"

#include "core/config/api_constants.h"
#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/network/transport_error.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/form_builder.h"

namespace hm {

namespace {

using Env = ResponseEnvelope;

QString invoicePath(const QString& id, const char* action = nullptr) {
    QString path = QStringLiteral("/invoices/") + ApiConstants::segment(id);
    if (action) path += QLatin1Char('/') + QLatin1String(action);
    return path;
}

QString textOf(const Json& data, std::string_view key) {
    const Json* value = Env::find(data, key);
    if (!value || !value->is_string()) Env::typeFailure(key, "expected a text");
    return QString::fromStdString(value->get<std::string>());
}

}  // namespace

InvoiceAlreadyExistsException::InvoiceAlreadyExistsException(Invoice invoice, QString error)
    : invoice_(std::move(invoice)), error_(std::move(error)), what_(error_.toStdString()) {}

QCoro::Task<Json> BillingRepository::guarded(QString prefix, Run run) const {
    try {
        Json body = co_await run();
        co_return body;
    } catch (const AppException&) {
        throw;
    } catch (const TransportError& error) {
        AppException::throwFrom(error);
    } catch (const std::exception& error) {
        throw AppException(prefix + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<Json> BillingRepository::call(QString prefix, QByteArray method, QString path, RequestBody body,
                                          QueryParameters query) const {
    const std::shared_ptr<ApiClient> client = client_;
    Run run = [client, method, path, body, query]() -> QCoro::Task<Json> {
        HttpResponse response;
        if (method == "GET")
            response = co_await client->get(path, query);
        else if (method == "PUT")
            response = co_await client->put(path, body);
        else if (method == "DELETE")
            response = co_await client->del(path, body, query);
        else
            response = co_await client->post(path, body);
        co_return Json(std::move(response.data));
    };
    co_return co_await guarded(prefix, std::move(run));
}

void BillingRepository::rethrowPrefixed(const QString& prefix) {
    try {
        throw;
    } catch (const AppException&) {
        throw;
    } catch (const std::exception& error) {
        throw AppException(prefix + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<WholeList<Invoice>> BillingRepository::getInvoices(std::optional<QString> clientId,
                                                               std::optional<QString> projectId,
                                                               std::optional<QString> search,
                                                               std::optional<QString> status) const {
    QueryBuilder filters;
    if (status == QStringLiteral("overdue"))
        filters.add(QStringLiteral("overdue"), true);
    else if (status == QStringLiteral("outstanding") || status == QStringLiteral("unpaid"))
        filters.add(QStringLiteral("unpaid"), true);
    else
        filters.opt(QStringLiteral("status"), status);
    filters.opt(QStringLiteral("client_id"), clientId)
        .opt(QStringLiteral("project_id"), projectId)
        .nonEmpty(QStringLiteral("search"), search);
    const std::shared_ptr<ApiClient> client = client_;
    const QueryParameters base = filters;
    Run run = [client, base]() -> QCoro::Task<Json> {
        Json all = Json::object();
        all["items"] = Json::array();
        all["capped"] = false;
        for (int page = 1;; ++page) {
            QueryParameters query = base;
            query.append({QStringLiteral("page"), QString::number(page)});
            query.append({QStringLiteral("per_page"), QStringLiteral("100")});
            const QString path = QStringLiteral("/invoices");
            const HttpResponse response = co_await client->get(path, query);
            const Json* data = Env::find(Env::body(response.data), "data");
            if (!data || !data->is_array()) Env::typeFailure("data", "expected a list");
            for (const Json& row : *data) all["items"].push_back(row);
            const Json meta = Env::map(Env::find(response.data, "meta"));
            if (page >= Env::count(meta, "last_page", 1) || data->empty()) break;
            if (page >= 50) {
                all["capped"] = true;
                break;
            }
        }
        co_return all;
    };
    const QString prefix = QStringLiteral("Failed to load invoices: ");
    const Json all = co_await guarded(prefix, std::move(run));
    WholeList<Invoice> invoices;
    invoices.capped = all.at("capped").get<bool>();
    try {
        for (const Json& row : all.at("items")) invoices.items.append(Invoice::fromJson(row));
    } catch (const std::exception& error) {
        throw AppException(prefix + QString::fromUtf8(error.what()));
    }
    co_return invoices;
}

QCoro::Task<Invoice> BillingRepository::getInvoice(QString id) const {
    return recordCall<Invoice>(QStringLiteral("Failed to load invoice: "), "GET", invoicePath(id),
                               RequestBody());
}

QCoro::Task<Json> BillingRepository::getInvoiceStats(std::optional<QDate> from, std::optional<QDate> to,
                                                     std::optional<QString> salesperson) const {
    QueryBuilder query;
    if (from) query.add(QStringLiteral("date_from"), FormBuilder::text(*from));
    if (to) query.add(QStringLiteral("date_to"), FormBuilder::text(*to));
    query.opt(QStringLiteral("salesperson"), salesperson);
    const std::shared_ptr<ApiClient> client = client_;
    const QueryParameters params = query;
    Run run = [client, params]() -> QCoro::Task<Json> {
        const QString path = QStringLiteral("/invoices/stats");
        const HttpResponse response = co_await client->get(path, params);
        co_return Env::data(response.data);
    };
    co_return co_await guarded(QStringLiteral("Failed to load invoice stats: "), std::move(run));
}

QCoro::Task<Json> BillingRepository::getInvoiceDefaults(std::optional<QString> projectId) const {
    try {
        const QString path = QStringLiteral("/invoices/defaults");
        const QueryParameters query = QueryBuilder().opt(QStringLiteral("project_id"), projectId);
        const HttpResponse response = co_await client_->get(path, query);
        co_return Env::data(response.data);
    } catch (...) {
        co_return Json::object();
    }
}

QCoro::Task<Invoice> BillingRepository::createInvoice(Json fields) const {
    return recordCall<Invoice>(QStringLiteral("Failed to create invoice: "), "POST",
                               QStringLiteral("/invoices"), RequestBody(std::move(fields)));
}

QCoro::Task<Invoice> BillingRepository::updateInvoice(QString id, Json fields) const {
    return recordCall<Invoice>(QStringLiteral("Failed to update invoice: "), "PUT", invoicePath(id),
                               RequestBody(std::move(fields)));
}

QCoro::Task<void> BillingRepository::deleteInvoice(QString id) const {
    const std::shared_ptr<ApiClient> client = client_;
    const QString path = invoicePath(id);
    Run run = [client, path]() -> QCoro::Task<Json> {
        co_await client->del(path);
        co_return Json::object();
    };
    co_await guarded(QStringLiteral("Failed to delete invoice: "), std::move(run));
}

QCoro::Task<Invoice> BillingRepository::activateInvoice(QString id) const {
    return recordCall<Invoice>(QStringLiteral("Failed to activate invoice: "), "POST",
                               invoicePath(id, "activate"), RequestBody());
}

QCoro::Task<Invoice> BillingRepository::sendOrResend(QString action, QString prefix, QString id,
                                                     QStringList cc, std::optional<QString> customMessage,
                                                     QString email, Json extra) const {
    BodyBuilder body;
    body.nonEmpty("email", email);
    if (!cc.isEmpty()) body.set("cc", cc);
    body.nonEmpty("custom_message", customMessage);
    Json json = body.build();
    // The send dialog's own options win over the fields above.
    if (extra.is_object())
        for (const auto& [key, value] : extra.items()) json[key] = value;
    const QString path = invoicePath(id) + QLatin1Char('/') + action;
    co_return co_await recordCall<Invoice>(prefix, "POST", path, RequestBody(json));
}

QCoro::Task<Invoice> BillingRepository::sendInvoice(QString id, QStringList cc,
                                                    std::optional<QString> customMessage, QString email,
                                                    Json extra) const {
    return sendOrResend(QStringLiteral("send"), QStringLiteral("Failed to send invoice: "), id, cc,
                        customMessage, email, extra);
}

QCoro::Task<Invoice> BillingRepository::resendInvoice(QString id, QStringList cc,
                                                      std::optional<QString> customMessage, QString email,
                                                      Json extra) const {
    return sendOrResend(QStringLiteral("resend"), QStringLiteral("Failed to resend invoice: "), id, cc,
                        customMessage, email, extra);
}

QCoro::Task<Json> BillingRepository::invoiceEmailPreview(QString id, QString customMessage) const {
    const std::shared_ptr<ApiClient> client = client_;
    const QString path = invoicePath(id, "email-preview");
    const Json body = BodyBuilder().nonEmpty("custom_message", customMessage.trimmed());
    Run run = [client, path, body]() -> QCoro::Task<Json> {
        const RequestBody request(body);
        const HttpResponse response = co_await client->post(path, request);
        co_return Env::dataOrBody(response.data);
    };
    co_return co_await guarded(QStringLiteral("Failed to load email preview: "), std::move(run));
}

QCoro::Task<void> BillingRepository::shareInvoicePdf(QString id, QString fileName,
                                                     std::optional<QString> label, QByteArray pdf,
                                                     bool replace) const {
    FormBuilder form;
    form.file({QStringLiteral("pdf"), fileName, "application/octet-stream", pdf, {}})
        .nonEmpty(QStringLiteral("label"), label)
        .add(QStringLiteral("replace"), replace ? 1 : 0);
    const std::shared_ptr<ApiClient> client = client_;
    const QString path = ApiConstants::invoiceSharePdf(id);
    const MultipartBody body = form.build();
    Run run = [client, path, body]() -> QCoro::Task<Json> {
        co_await client->postFormData(path, body);
        co_return Json::object();
    };
    co_await guarded(QStringLiteral("Failed to share invoice PDF: "), std::move(run));
}

QCoro::Task<QString> BillingRepository::getPaymentLink(QString id) const {
    const std::shared_ptr<ApiClient> client = client_;
    const QString path = invoicePath(id, "payment-link");
    Run run = [client, path]() -> QCoro::Task<Json> {
        const HttpResponse response = co_await client->post(path);
        const Json data = Env::data(response.data);
        co_return Json(textOf(data, "url").toStdString());
    };
    const Json url = co_await guarded(QStringLiteral("Failed to generate payment link: "), std::move(run));
    co_return QString::fromStdString(url.get<std::string>());
}

QCoro::Task<QString> BillingRepository::textPaymentLink(QString id) const {
    const std::shared_ptr<ApiClient> client = client_;
    const QString path = invoicePath(id, "text-payment-link");
    Run run = [client, path]() -> QCoro::Task<Json> {
        const HttpResponse response = co_await client->post(path);
        const Json data = Env::data(response.data);
        co_return Json(textOf(data, "sms").toStdString());
    };
    const Json sms = co_await guarded(QStringLiteral("Failed to text the payment link: "), std::move(run));
    co_return QString::fromStdString(sms.get<std::string>());
}

QCoro::Task<Invoice> BillingRepository::exportInvoiceToQuickBooks(QString id) const {
    return recordCall<Invoice>(QStringLiteral("Failed to sync invoice to QuickBooks: "), "POST",
                               invoicePath(id, "export-quickbooks"), RequestBody());
}

QCoro::Task<Invoice> BillingRepository::pullInvoiceQuickBooksPayments(QString id) const {
    return recordCall<Invoice>(QStringLiteral("Failed to pull payments from QuickBooks: "), "POST",
                               invoicePath(id, "pull-quickbooks-payments"), RequestBody());
}

QCoro::Task<Invoice> BillingRepository::createInvoiceFromOrder(QString orderId, bool depositFirst) const {
    const QString path = QStringLiteral("/invoices/from-order/") + ApiConstants::segment(orderId);
    const RequestBody body(BodyBuilder().set("mode", depositFirst ? "deposit_first" : "full").build());
    const QString prefix = QStringLiteral("Failed to create invoice from order: ");
    std::optional<HttpResponse> response;
    try {
        response = co_await client_->post(path, body);
    } catch (const TransportError& error) {
        const std::optional<HttpResponse>& answer = error.response();
        const Json* existing =
            answer && error.httpStatus() == 422 ? Env::find(answer->data, "invoice") : nullptr;
        if (!existing || existing->is_null()) AppException::throwFrom(error);
        const Json* message = Env::find(answer->data, "error");
        const QString text = message && message->is_string()
                                 ? QString::fromStdString(message->get<std::string>())
                                 : QStringLiteral("Invoice already exists for this order");
        throw InvoiceAlreadyExistsException(Invoice::fromJson(*existing), text);
    }
    try {
        co_return Invoice::fromJson(Env::data(response->data));
    } catch (const std::exception& error) {
        throw AppException(prefix + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<Json> BillingRepository::progressBilling(QString orderId) const {
    const QString path =
        QStringLiteral("/orders/") + ApiConstants::segment(orderId) + QStringLiteral("/progress-billing");
    std::optional<HttpResponse> response;
    try {
        response = co_await client_->get(path);
    } catch (const TransportError& error) {
        AppException::throwFrom(error);
    }
    co_return Env::data(response->data);
}

QCoro::Task<QString> BillingRepository::createProgressInvoice(QString orderId,
                                                              QMap<int, double> percents) const {
    Json lines = Json::object();
    for (auto it = percents.cbegin(); it != percents.cend(); ++it)
        lines[std::to_string(it.key())] = it.value();
    const QString path =
        QStringLiteral("/orders/") + ApiConstants::segment(orderId) + QStringLiteral("/progress-invoice");
    const RequestBody body(BodyBuilder().set("percents", lines).build());
    std::optional<HttpResponse> response;
    try {
        response = co_await client_->post(path, body);
    } catch (const TransportError& error) {
        AppException::throwFrom(error);
    }
    const Json data = Env::data(response->data);
    const Json* id = Env::find(data, "invoice_id");
    if (!id || id->is_null()) Env::typeFailure("invoice_id", "expected a value");
    co_return id->is_string() ? QString::fromStdString(id->get<std::string>())
                              : QString::fromStdString(id->dump());
}

const state::Provider<std::shared_ptr<BillingRepository>>& billingRepositoryProvider() {
    // Read once, not watched: a rebuilt client does not rebuild the repository.
    static const state::Provider<std::shared_ptr<BillingRepository>> provider(
        [](state::Ref& ref) { return std::make_shared<BillingRepository>(ref.read(apiClientProvider())); },
        {QStringLiteral("billingRepositoryProvider")});
    return provider;
}

}  // namespace hm
