// The payment, instalment and payment-plan operations of BillingRepository.

#include "core/config/api_constants.h"
#include "core/errors/app_exception.h"
#include "data/datasources/body_builder.h"
#include "data/repositories/billing_repository.h"

namespace hm {

namespace {

using Env = ResponseEnvelope;

QString idPath(const char* collection, const QString& id, const char* action = nullptr) {
    QString path =
        QLatin1Char('/') + QLatin1String(collection) + QLatin1Char('/') + ApiConstants::segment(id);
    if (action) path += QLatin1Char('/') + QLatin1String(action);
    return path;
}

QString paymentPath(const QString& id, const char* action = nullptr) {
    return idPath("payments", id, action);
}

QString installmentPath(const QString& id, const char* action = nullptr) {
    return idPath("installments", id, action);
}

QList<Payment> paymentsOf(const QList<Json>& rows) {
    return BaseDataSource::convertAll<Payment>(rows);
}

}  // namespace

QCoro::Task<QList<Payment>> BillingRepository::getPayments(int perPage, std::optional<QString> clientId,
                                                           std::optional<QString> projectId,
                                                           std::optional<QString> status, int page) const {
    const QueryParameters query = QueryBuilder()
                                      .opt(QStringLiteral("project_id"), projectId)
                                      .opt(QStringLiteral("client_id"), clientId)
                                      .opt(QStringLiteral("status"), status)
                                      .add(QStringLiteral("page"), page)
                                      .add(QStringLiteral("per_page"), perPage);
    const QString prefix = QStringLiteral("Failed to load payments: ");
    const Json answer = co_await call(prefix, "GET", QStringLiteral("/payments"), {}, query);
    try {
        // A plain list, or the paginated object holding it; any other "data" means no payments.
        const Json* data = Env::find(answer, "data");
        if (data && data->is_array()) co_return paymentsOf(Env::list(data));
        if (data && data->is_object()) co_return paymentsOf(Env::list(Env::find(*data, "data")));
        co_return QList<Payment>();
    } catch (...) {
        rethrowPrefixed(prefix);
    }
}

QCoro::Task<Payment> BillingRepository::getPayment(QString id) const {
    return recordCall<Payment>(QStringLiteral("Failed to load payment: "), "GET", paymentPath(id));
}

QCoro::Task<Json> BillingRepository::getPaymentStats() const {
    const QString prefix = QStringLiteral("Failed to load payment stats: ");
    const Json answer = co_await call(prefix, "GET", QStringLiteral("/payments/stats"));
    try {
        co_return Env::data(answer);
    } catch (...) {
        rethrowPrefixed(prefix);
    }
}

QCoro::Task<QList<PaymentMethod>> BillingRepository::getPaymentMethods() const {
    const QString prefix = QStringLiteral("Failed to load payment methods: ");
    const Json answer = co_await call(prefix, "GET", QStringLiteral("/payment-methods"));
    try {
        QList<PaymentMethod> methods =
            BaseDataSource::convertAll<PaymentMethod>(Env::list(Env::find(answer, "data")));
        std::stable_sort(methods.begin(), methods.end(), [](const PaymentMethod& a, const PaymentMethod& b) {
            return a.sequence < b.sequence;
        });
        co_return methods;
    } catch (...) {
        rethrowPrefixed(prefix);
    }
}

QCoro::Task<QList<Payment>> BillingRepository::getInvoicePayments(QString invoiceId) const {
    const QString prefix = QStringLiteral("Failed to load invoice payments: ");
    const QString path =
        QStringLiteral("/invoices/") + ApiConstants::segment(invoiceId) + QStringLiteral("/payments");
    const Json answer = co_await call(prefix, "GET", path);
    try {
        const Json* data = Env::find(answer, "data");
        if (!data || data->is_null()) Env::typeFailure("data", "expected the payments");
        if (data->is_array()) co_return paymentsOf(Env::list(data));
        co_return paymentsOf(Env::list(Env::find(*data, "payments")));
    } catch (...) {
        rethrowPrefixed(prefix);
    }
}

QCoro::Task<Payment> BillingRepository::createPayment(Json fields) const {
    return recordCall<Payment>(QStringLiteral("Failed to create payment: "), "POST",
                               QStringLiteral("/payments"), std::move(fields));
}

QCoro::Task<void> BillingRepository::createSplitPayment(Json fields) const {
    co_await call(QStringLiteral("Failed to create payment: "), "POST", QStringLiteral("/payments/split"),
                  std::move(fields));
}

QCoro::Task<Payment> BillingRepository::updatePayment(QString id, Json fields) const {
    return recordCall<Payment>(QStringLiteral("Failed to update payment: "), "PUT", paymentPath(id),
                               std::move(fields));
}

QCoro::Task<Payment> BillingRepository::refundPayment(QString id, double amount) const {
    const QString prefix = QStringLiteral("Failed to refund payment: ");
    const Json body = BodyBuilder().set("amount", amount);
    const Json answer = co_await call(prefix, "POST", paymentPath(id, "refund"), body);
    try {
        co_return Payment::fromJson(Env::map(Env::find(Env::data(answer), "payment"), false));
    } catch (...) {
        rethrowPrefixed(prefix);
    }
}

QCoro::Task<void> BillingRepository::deletePayment(QString id, bool deleteInQuickBooks) const {
    QueryBuilder query;
    if (deleteInQuickBooks) query.add(QStringLiteral("delete_in_quickbooks"), 1);
    co_await call(QStringLiteral("Failed to delete payment: "), "DELETE", paymentPath(id), {}, query);
}

QCoro::Task<void> BillingRepository::exportPaymentToQuickBooks(QString id) const {
    co_await call(QStringLiteral("Failed to export payment to QuickBooks: "), "POST",
                  paymentPath(id, "export-quickbooks"));
}

QCoro::Task<PaymentGatewaySync> BillingRepository::syncPaymentGatewayStatus(QString id) const {
    const QString prefix = QStringLiteral("Failed to sync payment gateway status: ");
    const Json answer = co_await call(prefix, "POST", paymentPath(id, "sync-gateway-status"));
    try {
        const Json data = Env::data(answer);
        PaymentGatewaySync sync{Payment::fromJson(Env::map(Env::find(data, "payment"), false)), false};
        // Only the JSON true counts: 1 or "true" are not a reported refund.
        const Json* refund = Env::find(data, "refund_detected");
        sync.refundDetected = refund && refund->is_boolean() && refund->get<bool>();
        co_return sync;
    } catch (...) {
        rethrowPrefixed(prefix);
    }
}

QCoro::Task<Installment> BillingRepository::updateInstallment(QString id, std::optional<double> amount,
                                                              std::optional<QString> dueDate) const {
    const Json body = BodyBuilder().opt("amount", amount).opt("due_date", dueDate);
    return recordCall<Installment>(QStringLiteral("Failed to update installment: "), "PUT",
                                   installmentPath(id), body);
}

QCoro::Task<void> BillingRepository::deleteInstallment(QString id) const {
    co_await call(QStringLiteral("Failed to delete installment: "), "DELETE", installmentPath(id));
}

QCoro::Task<void> BillingRepository::splitInstallment(QString id, Json parts) const {
    const Json body = BodyBuilder().set("installments", parts);
    co_await call(QStringLiteral("Failed to split installment: "), "POST", installmentPath(id, "split"),
                  body);
}

QCoro::Task<void> BillingRepository::saveInstallments(QString planId, Json installments) const {
    const Json body = BodyBuilder().set("installments", installments);
    co_await call(QStringLiteral("Failed to save installments: "), "PUT",
                  idPath("payment-plans", planId, "installments"), body);
}

QCoro::Task<Json> BillingRepository::sendInstallmentInvoice(QString id, std::optional<QString> customMessage,
                                                            std::optional<QString> email, bool sendSms,
                                                            std::optional<QString> smsMessage) const {
    const QString prefix = QStringLiteral("Failed to send installment invoice: ");
    BodyBuilder fields;
    fields.nonEmpty("email", email)
        .opt("custom_message", customMessage)
        .flagIfSet("send_sms", sendSms)
        .opt("sms_message", smsMessage);
    // Nothing to say: the request goes without a body rather than with an empty object.
    const RequestBody body = fields.json().empty() ? RequestBody() : RequestBody(fields.build());
    const Json answer = co_await call(prefix, "POST", installmentPath(id, "send"), body);
    try {
        co_return Env::map(Env::find(answer, "data"));
    } catch (...) {
        rethrowPrefixed(prefix);
    }
}

QCoro::Task<Installment> BillingRepository::linkInstallmentPayment(QString id, QString paymentId) const {
    const Json body = BodyBuilder().set("payment_id", paymentId);
    return recordCall<Installment>(QStringLiteral("Failed to link installment payment: "), "POST",
                                   installmentPath(id, "link-payment"), body);
}

QCoro::Task<Installment> BillingRepository::unlinkInstallmentPayment(QString id) const {
    return recordCall<Installment>(QStringLiteral("Failed to unlink installment payment: "), "DELETE",
                                   installmentPath(id, "link-payment"));
}

QCoro::Task<PaymentPlan> BillingRepository::createPaymentPlan(QString invoiceId, Json plan) const {
    return recordCall<PaymentPlan>(QStringLiteral("Failed to create payment plan: "), "POST",
                                   idPath("invoices", invoiceId, "payment-plan"), plan);
}

}  // namespace hm
