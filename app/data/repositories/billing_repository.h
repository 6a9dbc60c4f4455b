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

// Invoices (and, with the payment operations, the rest of billing). Converts its own failures: an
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

private:
    using Run = std::function<QCoro::Task<Json>()>;
    // Runs `run` with this repository's failure conversion; gives the answer body.
    QCoro::Task<Json> guarded(QString prefix, Run run) const;
    QCoro::Task<Invoice> invoiceCall(QString prefix, QByteArray method, QString path, RequestBody body) const;
    QCoro::Task<Invoice> sendOrResend(QString action, QString prefix, QString id, QStringList cc,
                                      std::optional<QString> customMessage, QString email, Json extra) const;

    std::shared_ptr<ApiClient> client_;
};

const state::Provider<std::shared_ptr<BillingRepository>>& billingRepositoryProvider();

}  // namespace hm
