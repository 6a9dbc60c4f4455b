#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "core/network/json_value.h"
#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/billing/payment_method.h"
#include "data/models/billing/payment_plan.h"

namespace hm {

class ApiClient;

// The order already has an invoice; `invoice` is that invoice.
class InvoiceAlreadyExistsException : public std::exception {
public:
    InvoiceAlreadyExistsException(Invoice invoice, QString error);
    const Invoice& invoice() const { return invoice_; }
    const QString& error() const { return error_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    Invoice invoice_;
    QString error_;
    std::string what_;
};

// What a gateway refresh found: the payment as it stands now, and whether the gateway reported a refund.
struct PaymentGatewaySync {
    Payment payment;
    bool refundDetected = false;
};

// Invoices, payments, instalments and payment plans. Converts its own failures: an
// AppException passes unchanged, a transport error becomes AppException::fromTransportError, and any other
// failure an AppException whose message is the operation's prefix and the failure's text.
class BillingRepository {
public:
    explicit BillingRepository(std::shared_ptr<ApiClient> client) : client_(std::move(client)) {}

    // Every page, 100 at a time, up to 50 pages; `capped` says more invoices exist than were read.
    // `status` "overdue" and "outstanding"/"unpaid" are the backend's own switches.
    QCoro::Task<WholeList<Invoice>> getInvoices(std::optional<QString> clientId = std::nullopt,
                                                std::optional<QString> projectId = std::nullopt,
                                                std::optional<QString> search = std::nullopt,
                                                std::optional<QString> status = std::nullopt) const;
    QCoro::Task<Invoice> getInvoice(QString id) const;
    QCoro::Task<Json> getInvoiceStats(std::optional<QDate> from = std::nullopt,
                                      std::optional<QDate> to = std::nullopt,
                                      std::optional<QString> salesperson = std::nullopt) const;
    // Never fails: an empty map on any failure.
    QCoro::Task<Json> getInvoiceDefaults(std::optional<QString> projectId = std::nullopt) const;
    QCoro::Task<Invoice> createInvoice(Json fields) const;
    QCoro::Task<Invoice> updateInvoice(QString id, Json fields) const;
    QCoro::Task<void> deleteInvoice(QString id) const;
    QCoro::Task<Invoice> activateInvoice(QString id) const;
    QCoro::Task<Invoice> sendInvoice(QString id, QStringList cc, std::optional<QString> customMessage,
                                     QString email, Json extra = Json::object()) const;
    QCoro::Task<Invoice> resendInvoice(QString id, QStringList cc, std::optional<QString> customMessage,
                                       QString email, Json extra = Json::object()) const;
    QCoro::Task<Json> invoiceEmailPreview(QString id, QString customMessage) const;
    QCoro::Task<void> shareInvoicePdf(QString id, QString fileName, std::optional<QString> label,
                                      QByteArray pdf, bool replace) const;
    QCoro::Task<QString> getPaymentLink(QString id) const;
    QCoro::Task<QString> textPaymentLink(QString id) const;
    QCoro::Task<Invoice> exportInvoiceToQuickBooks(QString id) const;
    QCoro::Task<Invoice> pullInvoiceQuickBooksPayments(QString id) const;
    // A 422 naming the order's existing invoice throws InvoiceAlreadyExistsException.
    QCoro::Task<Invoice> createInvoiceFromOrder(QString orderId, bool depositFirst = false) const;
    // Only transport errors are converted here.
    QCoro::Task<Json> progressBilling(QString orderId) const;
    QCoro::Task<QString> createProgressInvoice(QString orderId, QMap<int, double> percents) const;

    // Payments. `getPayments` reads one page (`perPage` per page), the first unless told.
    QCoro::Task<QList<Payment>> getPayments(int perPage, std::optional<QString> clientId = std::nullopt,
                                            std::optional<QString> projectId = std::nullopt,
                                            std::optional<QString> status = std::nullopt, int page = 1) const;
    QCoro::Task<Payment> getPayment(QString id) const;
    QCoro::Task<Json> getPaymentStats() const;
    QCoro::Task<QList<Payment>> getInvoicePayments(QString invoiceId) const;
    // The company's payment methods, in ascending "sequence".
    QCoro::Task<QList<PaymentMethod>> getPaymentMethods() const;
    QCoro::Task<Payment> createPayment(Json fields) const;
    QCoro::Task<void> createSplitPayment(Json fields) const;
    QCoro::Task<Payment> updatePayment(QString id, Json fields) const;
    QCoro::Task<Payment> refundPayment(QString id, double amount) const;
    QCoro::Task<void> deletePayment(QString id, bool deleteInQuickBooks = false) const;
    QCoro::Task<void> exportPaymentToQuickBooks(QString id) const;
    QCoro::Task<PaymentGatewaySync> syncPaymentGatewayStatus(QString id) const;

    // Instalments of payment plans. The lists of maps are the plan screens' own and travel unchanged.
    QCoro::Task<Installment> updateInstallment(QString id, std::optional<double> amount = std::nullopt,
                                               std::optional<QString> dueDate = std::nullopt) const;
    QCoro::Task<void> deleteInstallment(QString id) const;
    QCoro::Task<void> splitInstallment(QString id, Json parts) const;
    QCoro::Task<void> saveInstallments(QString planId, Json installments) const;
    // Sent without any body when nothing applies.
    QCoro::Task<Json> sendInstallmentInvoice(QString id, std::optional<QString> customMessage = std::nullopt,
                                             std::optional<QString> email = std::nullopt,
                                             bool sendSms = false,
                                             std::optional<QString> smsMessage = std::nullopt) const;
    QCoro::Task<Installment> linkInstallmentPayment(QString id, QString paymentId) const;
    QCoro::Task<Installment> unlinkInstallmentPayment(QString id) const;
    // A new plan for the invoice (docs/payment_plan_creation.md): POST "/invoices/<id>/payment-plan".
    QCoro::Task<PaymentPlan> createPaymentPlan(QString invoiceId, Json plan) const;

private:
    using Run = std::function<QCoro::Task<Json>()>;
    // Runs `run` with this repository's failure conversion; gives the answer body.
    QCoro::Task<Json> guarded(QString prefix, Run run) const;
    // One request with the failure conversion; gives the answer body.
    QCoro::Task<Json> call(QString prefix, QByteArray method, QString path, RequestBody body = {},
                           QueryParameters query = {}) const;
    // Inside a catch: an AppException passes, any other failure becomes one with `prefix`.
    [[noreturn]] static void rethrowPrefixed(const QString& prefix);
    // A record built from the answer's "data" object.
    template <class T>
    QCoro::Task<T> recordCall(QString prefix, QByteArray method, QString path, RequestBody body = {}) const {
        const Json answer = co_await call(prefix, method, path, body);
        try {
            co_return T::fromJson(ResponseEnvelope::data(answer));
        } catch (...) {
            rethrowPrefixed(prefix);
        }
    }
    QCoro::Task<Invoice> sendOrResend(QString action, QString prefix, QString id, QStringList cc,
                                      std::optional<QString> customMessage, QString email, Json extra) const;

    std::shared_ptr<ApiClient> client_;
};

const state::Provider<std::shared_ptr<BillingRepository>>& billingRepositoryProvider();

}  // namespace hm
