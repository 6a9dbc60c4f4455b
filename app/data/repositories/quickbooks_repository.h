#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/network/http_response.h"
#include "core/state/provider.h"
#include "data/json/json_fwd.h"
#include "data/models/integration/qb_reconciliation.h"
#include "data/models/integration/quickbooks_connection.h"
#include "data/models/integration/quickbooks_mappings.h"
#include "data/models/integration/quickbooks_tax_mappings.h"

namespace hm {

class HttpClient;

// The result of approving every pending change at once.
struct QuickBooksApproveAllResult {
    qint64 applied = 0;
    qint64 failed = 0;
    bool operator==(const QuickBooksApproveAllResult&) const = default;
};

// The optional details of linking an application payment or instalment to an accounting payment.
struct QuickBooksPaymentLinkDetails {
    std::optional<QString> docNumber;
    std::optional<QString> paymentDate;
    std::optional<double> amount;
    std::optional<QString> paymentMethod;
};

// The optional fields of importing one accounting customer as a client.
struct QuickBooksCustomerImport {
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> address;
};

// The optional fields of importing one accounting vendor as a supplier.
struct QuickBooksVendorImport {
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> whatsapp;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> website;
    std::optional<QString> taxId;
};

// The optional fields of importing one accounting invoice as an order.
struct QuickBooksInvoiceImport {
    std::optional<QString> docNumber;
    std::optional<double> balance;
    std::optional<QString> txnDate;
    std::optional<QString> dueDate;
    std::optional<std::vector<Json>> lineItems;
};

// Tax category key -> tax code id (none clears the link), in the order given.
using QuickBooksTaxCategoryAssignment = std::vector<std::pair<QString, std::optional<QString>>>;

// The company's link to QuickBooks Online on the direct road: the backend holds the tokens and talks to
// QuickBooks; failures reach callers as the HTTP client's TransportError, answers of the wrong shape as a
// JsonReadError. No state, no cache.
class QuickBooksRepository {
public:
    explicit QuickBooksRepository(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // Connection, settings and sync.
    // None means not connected: no data, a list that is not exactly one object, or {"connected": false}
    // without an id.
    QCoro::Task<std::optional<QuickBooksConnection>> getConnection() const;
    QCoro::Task<QString> getAuthUrl() const;
    QCoro::Task<void> disconnect() const;
    // Takes the connection's sync-settings keys and sends the backend's names for them.
    QCoro::Task<void> updateSyncSettings(Json settings) const;
    QCoro::Task<Json> syncPreview() const;
    QCoro::Task<Json> syncExecute(QStringList operations,
                                  std::optional<QStringList> orderIds = std::nullopt) const;
    QCoro::Task<Json> syncAll() const;
    QCoro::Task<Json> syncCustomers() const;
    QCoro::Task<Json> syncProducts() const;
    QCoro::Task<Json> importUpdates() const;
    QCoro::Task<Json> getSyncSummary() const;
    // The first page of 20 rows.
    QCoro::Task<std::vector<QuickBooksSyncLog>> getSyncHistory(
        std::optional<QuickBooksSyncType> syncType = std::nullopt,
        std::optional<QuickBooksSyncDirection> direction = std::nullopt,
        std::optional<QuickBooksSyncStatus> status = std::nullopt) const;
    QCoro::Task<std::vector<Json>> getExportQueue() const;
    QCoro::Task<void> retryExport(QString exportId) const;
    QCoro::Task<void> bulkExportOrders(QStringList orderIds) const;
    QCoro::Task<std::vector<QuickBooksPendingChange>> getPendingChanges() const;
    QCoro::Task<void> approvePendingChange(QString changeId) const;
    QCoro::Task<void> rejectPendingChange(QString changeId) const;
    QCoro::Task<QuickBooksApproveAllResult> approveAllPendingChanges() const;

    static Json syncSettingsBody(const Json& settings);
    static std::optional<QuickBooksConnection> readConnection(const Json& body);
    static std::vector<QuickBooksSyncLog> readSyncHistory(const Json& body);
    // A whole number from any value: numbers truncated, text read as a whole number, else 0.
    static qint64 asInt(const Json* value);

    // Entity links.
    QCoro::Task<std::vector<Json>> getCustomerMappings() const;
    QCoro::Task<void> createCustomerMapping(QString clientId, QString quickbooksCustomerId) const;
    QCoro::Task<void> deleteCustomerMapping(QString mappingId) const;
    QCoro::Task<void> deleteCustomerMappingByQbId(QString quickbooksCustomerId) const;
    QCoro::Task<std::vector<Json>> getProductMappings() const;
    QCoro::Task<void> deleteProductMapping(QString mappingId) const;
    QCoro::Task<std::vector<QuickBooksVendorMapping>> getVendorMappings() const;
    QCoro::Task<QuickBooksVendorMapping> createVendorMapping(QString supplierId,
                                                             QString quickbooksVendorId) const;
    QCoro::Task<std::vector<QuickBooksEstimateMapping>> getEstimateMappings() const;
    QCoro::Task<QuickBooksEstimateMapping> createEstimateMapping(QString quoteId,
                                                                 QString quickbooksEstimateId) const;
    QCoro::Task<std::vector<QuickBooksInvoiceMapping>> getInvoiceMappings() const;
    QCoro::Task<QuickBooksInvoiceMapping> createInvoiceMapping(QString orderId,
                                                               QString quickbooksInvoiceId) const;
    QCoro::Task<std::vector<QuickBooksPaymentMapping>> getPaymentMappings() const;
    QCoro::Task<QuickBooksPaymentMapping> createPaymentMapping(
        QString paymentId, QString quickbooksPaymentId, QuickBooksPaymentLinkDetails details = {}) const;

    // Payment methods, tax rates, tax codes and tax categories.
    QCoro::Task<std::vector<QuickBooksPaymentMethod>> getQuickBooksPaymentMethods() const;
    QCoro::Task<Json> importPaymentMethods() const;
    QCoro::Task<std::vector<QuickBooksPaymentMethodMapping>> getPaymentMethodMappings() const;
    QCoro::Task<QuickBooksPaymentMethodMapping> linkPaymentMethod(QString paymentMethodId,
                                                                  QString quickbooksPaymentMethodId) const;
    QCoro::Task<void> unlinkPaymentMethod(QString mappingId) const;
    QCoro::Task<std::vector<QuickBooksTaxRate>> getQuickBooksTaxRates() const;
    QCoro::Task<Json> importTaxRates() const;
    QCoro::Task<std::vector<QuickBooksTaxRateMapping>> getTaxRateMappings() const;
    QCoro::Task<QuickBooksTaxRateMapping> linkTaxRate(QString taxRateId, QString quickbooksTaxRateId) const;
    QCoro::Task<void> unlinkTaxRate(QString mappingId) const;
    // The tax operations accept several answer layouts and give an empty list for any other.
    QCoro::Task<std::vector<QuickBooksTaxCode>> getTaxCodes() const;
    QCoro::Task<std::vector<QuickBooksTaxCode>> importTaxCodes() const;
    QCoro::Task<std::vector<QuickBooksTaxCategoryMapping>> getTaxCategoryMappings() const;
    QCoro::Task<std::vector<QuickBooksTaxCategoryMapping>> updateAllTaxCategoryMappings(
        QuickBooksTaxCategoryAssignment assignment) const;

    static std::vector<Json> taxCodeRows(const Json& body);
    static std::vector<Json> importedTaxCodeRows(const Json& body);
    // `mapsToList`: an object under "data" counts as one mapping per value (the read does that, the save
    // not).
    static std::vector<Json> taxCategoryRows(const Json& body, bool mapsToList, const char* operation);

    // Browsing, single imports, project documents, reconciliation and reports.
    QCoro::Task<Json> browseData(QString entity, int limit, std::optional<QString> search, int offset = 1,
                                 std::optional<QString> status = std::nullopt) const;
    QCoro::Task<Json> importSingleCustomer(QString quickbooksCustomerId, QString name,
                                           QuickBooksCustomerImport fields = {}) const;
    QCoro::Task<Json> importSingleVendor(QString quickbooksVendorId, QString name,
                                         QuickBooksVendorImport fields = {}) const;
    QCoro::Task<Json> importInvoiceAsOrder(QString quickbooksInvoiceId, QString customerName,
                                           double totalAmount, QuickBooksInvoiceImport fields = {}) const;
    QCoro::Task<QbCustomerDocs> getProjectQuickBooksCustomerDocuments(QString projectId) const;
    QCoro::Task<void> importProjectDocument(QString projectId, QString entity, QString quickbooksId) const;
    QCoro::Task<void> associateDocumentToProject(QString entityId, QString entityType,
                                                 QString projectId) const;
    QCoro::Task<QbReconciliation> getProjectReconciliation(QString projectId, bool refresh = false) const;
    QCoro::Task<Json> syncProjectSection(QString projectId, QString entity) const;
    QCoro::Task<Json> syncCustomer(QString clientId) const;
    QCoro::Task<Json> syncClient(QString clientId) const;
    // The whole answer body, not unwrapped.
    QCoro::Task<Json> importClientHistory(QString clientId) const;
    QCoro::Task<QuickBooksVendorMapping> exportSupplier(QString supplierId) const;
    QCoro::Task<std::vector<Json>> candidateQuickBooksPayments(QString paymentId) const;
    QCoro::Task<std::vector<Json>> candidateQuickBooksPaymentsForInstallment(QString installmentId) const;
    QCoro::Task<void> linkInstallmentQuickBooksPayment(QString installmentId, QString quickbooksPaymentId,
                                                       QuickBooksPaymentLinkDetails details = {}) const;
    QCoro::Task<Json> getFinancialSummary(QString startDate, QString endDate) const;
    QCoro::Task<Json> getReportProfitAndLoss(QString startDate, QString endDate) const;
    QCoro::Task<Json> getReportBalanceSheet(QString startDate, QString endDate) const;
    QCoro::Task<Json> getReportCashFlow(QString startDate, QString endDate) const;

private:
    QCoro::Task<HttpResponse> send(QByteArray method, QString path, Json body = {},
                                   QueryParameters query = {}) const;
    QCoro::Task<HttpResponse> sendEmpty(QByteArray method, QString path, QueryParameters query = {}) const;
    QCoro::Task<Json> dataMapOrEmptyOf(QByteArray method, QString path) const;
    QCoro::Task<std::vector<Json>> requiredRows(QString path) const;
    QCoro::Task<Json> report(QString path, QString startDate, QString endDate, bool byMonth = false) const;

    std::shared_ptr<HttpClient> client_;
};

const state::Provider<std::shared_ptr<QuickBooksRepository>>& quickBooksRepositoryProvider();

}  // namespace hm
