#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/datasources/contact_fields.h"
#include "data/models/crm/client.h"
#include "data/models/project/project.h"

namespace hm {

class BodyBuilder;
struct Account;
struct AccountGroupingResult;
struct AccountTypeItem;
struct Contact;
struct ClientStorage;
struct ClientFilesResponse;
struct GlobalSearchResult;
struct DeadlineReminder;
struct Project;
struct ProjectType;
struct Quote;
struct QuoteApprovalHistory;
struct Order;
struct ProjectEstimate;
struct ProjectFile;
struct ProjectFilesResponse;
struct ProjectFolder;
struct ProjectActivity;
struct ProjectDetailsBundle;
struct ProjectSummary;
struct ProjectPendingWarning;
struct StageUpdateResult;
struct StageWarning;

// One page of clients.
using PaginatedClients = Page<Client>;

// The values the client filters offer.
struct ClientFilterOptions {
    QStringList sources;
    QStringList tags;
};

// The fields of a client form. Values that are not given are left out of the body.
struct ClientFields {
    QString name;
    std::optional<QString> priceListId;
    std::optional<QString> defaultPricingTierId;
    std::optional<double> discountPercentage;
    std::optional<QString> type;              // "customer" or "dealer"
    std::optional<QString> dealerType;        // "contractor", "dealer", "designer" or "other"
    std::optional<QString> dealerTypeCustom;  // the business type in the user's own words
    std::optional<QString> accountId;
    std::optional<QString> accountName;  // a new account, when no account id is given
    std::optional<QString> email;
    std::optional<QString> locale;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<QString> notes;
    std::optional<QString> source;
    std::optional<QStringList> tags;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    std::optional<bool> poRequired;
    std::optional<bool> taxExempt;
    std::optional<QString> surchargeOverride;  // "inherit" (null), "on" (true), anything else (false)
    std::optional<double> creditLimit;
    std::optional<bool> creditLimitEnabled;
    std::optional<QString> creditLimitNotes;
    std::optional<QString> avatarUrl;
    std::optional<bool> commissionEnabled;
    std::optional<QString> commissionType;      // "inclusive" or "deductive"
    std::optional<QString> commissionRateType;  // "percentage", "fixed" or "both"
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    std::optional<bool> commissionVisibleToCustomer;
    std::optional<QString> commissionNotes;
};

// The switches of a client update that clear a field or send an absent locale.
struct ClientUpdateSwitches {
    bool clearAccount = false;
    bool clearAvatar = false;
    bool clearPricingTier = false;
    bool sendLocale = false;
    // Keys the user emptied in the form: sent as null so the stored value goes too.
    QStringList nullKeys;
};

// The fields of an account form. Values that are not given are left out of the body, except the keys that
// every create and update carries (see CrmDataSource::createAccount).
struct AccountFields {
    QString name;
    std::optional<QString> type;  // the slug of an account type
    std::optional<QString> status;
    std::optional<QString> email;
    std::optional<QString> locale;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> fax;
    std::optional<QString> website;
    std::optional<QString> taxId;
    std::optional<QString> notes;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    bool poRequired = false;
    bool taxExempt = false;
    std::optional<QString> surchargeOverride;
    std::optional<QString> avatarUrl;
    std::optional<QString> defaultTaxRateId;
    std::optional<double> discountPercentage;
    std::optional<QString> accountPaymentTerms;
    std::optional<QString> defaultPriceListId;
    bool lockPriceList = false;
    std::optional<QString> defaultProjectManagerId;  // sent as an integer
    bool creditLimitEnabled = false;
    std::optional<double> creditLimit;
    std::optional<QString> creditLimitNotes;
    bool defaultCommissionEnabled = false;
    std::optional<QString> defaultCommissionType;
    std::optional<QString> defaultCommissionRateType;
    std::optional<double> defaultCommissionPercentage;
    std::optional<double> defaultCommissionFixedAmount;
};

struct AccountUpdateSwitches {
    bool clearAvatar = false;
    bool clearPriceList = false;
    bool clearCreditLimit = false;
    bool sendLocale = false;
    // The account form sends every text and location key, null for the ones the user emptied, so that
    // emptying a field clears it. Single-field edits (notes, picture) leave this off.
    bool clearEmptied = false;
};

// One page of projects.
struct PaginatedProjects {
    QList<Project> projects;
    qint64 currentPage = 1;
    qint64 lastPage = 1;
    qint64 total = 0;
};

// The fields of the project form. Which of them a create or an edit sends is fixed by each operation.
struct ProjectFields {
    std::optional<QString> clientId;
    std::optional<QString> title;
    std::optional<QString> customTypeName;
    std::optional<QString> description;
    std::optional<QString> internalNotes;
    std::optional<double> lengthCm;
    std::optional<double> widthCm;
    std::optional<double> heightCm;
    std::optional<double> thicknessCm;
    std::optional<QString> status;
    std::optional<QString> priority;  // "low", "medium", "high" or "urgent"; always sent on creation
    std::optional<QDate> deadline;
    std::optional<QString> source;
    std::optional<QString> assignedTo;
    std::optional<QString> salespersonId;
    std::optional<QString> facilityId;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;
    std::optional<Json> siteContacts;  // a list of {"name", "phone", "email", "show_on_activity"}
    std::optional<QString> purchaseOrder;
    std::optional<QString> code;
    std::optional<QString> billToType;
    std::optional<QString> billToAccountId;
    std::optional<QString> accountId;
    std::optional<QString> pricingTierId;
    std::optional<QString> surchargeOverride;  // "inherit" (empty), "on" ("1"), anything else ("0")
    QStringList projectTypeIds;
    bool clearAddressGeo = false;   // edit: send empty coordinates and place when none are given
    bool clearPricingTier = false;  // edit: send an empty pricing tier when none is given
};

// The owner of a file tree: the first id given of supplier, piece (files only), client, account and
// activity; the project when none is given. An empty id still selects its owner kind.
struct FileOwner {
    std::optional<QString> activityId;
    std::optional<QString> accountId;
    std::optional<QString> clientId;
    std::optional<QString> pieceId;
    std::optional<QString> supplierId;
};

// A file to upload: its content and its name with the extension.
struct UploadFile {
    QByteArray bytes;
    QString name;
};

// The changes of a file; the `set...` flags send an absent value as null (clearing it).
struct ProjectFileChanges {
    std::optional<QString> name;
    std::optional<QString> folderId;
    std::optional<QString> notes;
    std::optional<QStringList> tags;
    std::optional<QString> category;
    std::optional<QDate> expiresAt;
    std::optional<bool> clientVisible;
    bool setFolderId = false;
    bool setNotes = false;
    bool setCategory = false;
    bool setExpiresAt = false;
};

struct ProjectFolderChanges {
    std::optional<QString> name;
    std::optional<QString> parentId;
    std::optional<bool> clientVisible;
    bool setParentId = false;  // an absent parent moves the folder to the root
};

// The number of files of one inventory item of a project.
struct InventoryFileCount {
    qint64 filesCount = 0;
    QString id;
    QString title;
};

// The automation switches of a stage move; options that are not given are left out of the body.
struct StageMoveOptions {
    std::optional<bool> skipClientNotification;
    std::optional<bool> skipNotifyTeam;
    std::optional<bool> skipAutoScheduling;
    std::optional<bool> skipReviewRequest;
    std::optional<bool> skipUpdateField;
    std::optional<bool> skipSendContract;
    std::optional<bool> skipCreateTask;
    std::optional<bool> skipRequestDeposit;
    std::optional<Json> activityOverrides;   // list of activity objects
    std::optional<Json> recipientOverrides;  // object keyed by action
    std::optional<Json> additionalActions;   // list of action objects
};

// The fields of a new quote; the required ones are always sent.
struct QuoteFields {
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    std::optional<QString> salespersonId;  // sent as a whole number (null when it is none)
    std::optional<QString> assignedTo;     // the same
    std::optional<QString> billToType;
    std::optional<QString> billToAccountId;
    std::optional<QString> priceListId;
    std::optional<QString> name;
    QString status;
    QString currency;
    double subtotal = 0;
    double tax = 0;
    double total = 0;
    std::optional<QDate> validUntil;
    Json lineItems = Json::array();
    std::optional<QString> notes;
    std::optional<QString> discountType;
    double discountValue = 0;
    double discountAmount = 0;
    QString paymentTerms;
    std::optional<QString> paymentTermsDescription;
    bool depositRequired = false;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;
    std::optional<int> installmentsCount;
    // Edited instalments ("amount", "due_date" per entry); absent when the even split stands.
    std::optional<Json> installmentsSchedule;
    std::optional<QString> taxAllocationStrategy;
    std::optional<QString> invoiceDisplayMode;
};

// The changes of a quote: every value is sent only when given; the clear switches send null.
struct QuoteChanges {
    std::optional<QString> name;
    std::optional<QString> projectId;
    bool clearProject = false;
    std::optional<QString> clientId;
    std::optional<QString> salespersonId;
    bool clearSalesperson = false;
    std::optional<QString> assignedTo;
    bool clearAssigned = false;
    std::optional<QString> billToType;
    std::optional<QString> billToAccountId;
    std::optional<QString> priceListId;
    std::optional<QString> status;
    std::optional<QString> currency;
    std::optional<double> subtotal;
    std::optional<double> tax;
    std::optional<double> total;
    std::optional<QDate> validUntil;
    std::optional<Json> lineItems;
    std::optional<QString> notes;
    bool clearDiscount = false;
    std::optional<QString> discountType;
    std::optional<double> discountValue;
    std::optional<double> discountAmount;
    std::optional<bool> discountAppliesToTax;
    std::optional<QString> paymentTerms;
    std::optional<QString> paymentTermsDescription;
    std::optional<bool> depositRequired;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;
    std::optional<bool> depositPaid;
    std::optional<QDate> depositPaidAt;
    std::optional<QString> depositPaymentMethod;
    std::optional<QString> depositPaymentReference;
    std::optional<int> installmentsCount;
    std::optional<Json> installmentsSchedule;
    std::optional<QDate> paymentDueDate;
    bool clearPaymentDueDate = false;
    std::optional<QString> taxAllocationStrategy;
    bool clearTaxAllocationStrategy = false;
    std::optional<QString> invoiceDisplayMode;
    std::optional<bool> showPriceDetails;
    std::optional<Json> materialOptions;
};

// What sending a quote to the client carries.
struct QuoteSendOptions {
    QStringList cc;
    QString customMessage;  // trimmed; not sent when blank
    QString email;          // not sent when empty
    QStringList formDocumentIds;
    bool sendAsAlternative = false;
    bool sendLink = false;
    bool sendPdf = false;
};

// The options of accepting a quote by hand. The automation switches are sent only when set.
struct QuoteAcceptOptions {
    std::optional<QString> notes;
    std::optional<Json> activityOverrides;
    bool confirmSupersede = false;
    std::optional<QString> paymentAction;  // "carry_over" or "refund"
    bool refundDifference = false;
    bool skipClientNotification = false;
    bool skipNotifyTeam = false;
    bool skipAutoScheduling = false;
    bool skipReviewRequest = false;
    bool skipUpdateField = false;
    bool skipSendContract = false;
    bool skipCreateTask = false;
    bool skipRequestDeposit = false;
};

// A deposit recorded by hand against a quote.
struct ManualQuoteDeposit {
    QString quoteId;
    double amount = 0;
    QString paymentMethod;
    QDate paymentDate;
    bool exportToQuickBooks = false;
    std::optional<QString> referenceNumber;
    std::optional<QString> notes;
};

// The options of turning an accepted quote into an order.
struct OrderFromQuoteOptions {
    QString paymentTerms;
    bool depositRequired = false;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;
    std::optional<int> installmentsCount;
    std::optional<QString> poNumber;
    bool skipContract = false;
    bool skipDepositRequirement = false;
    bool creditLimitOverride = false;
};

// The CRM and sales data of the backend: clients, accounts, projects, quotes, orders and their companions.
class CrmDataSource : public BaseDataSource {
public:
    explicit CrmDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    // ---- clients
    QCoro::Task<QList<Client>> getClients(std::optional<int> perPage = std::nullopt,
                                          std::optional<QString> search = std::nullopt, bool all = true,
                                          bool includeInactive = false,
                                          std::optional<QString> accountId = std::nullopt) const;
    QCoro::Task<PaginatedClients> getClientsPaginated(int page, std::optional<QString> search = std::nullopt,
                                                      std::optional<QString> status = std::nullopt,
                                                      std::optional<QString> clientType = std::nullopt,
                                                      std::optional<QString> source = std::nullopt,
                                                      std::optional<QStringList> tags = std::nullopt) const;
    QCoro::Task<ClientFilterOptions> getClientFilterOptions() const;
    QCoro::Task<Client> getClient(QString id) const;
    QCoro::Task<Client> createClient(ClientFields fields, bool createAccount = false) const;
    QCoro::Task<Client> updateClient(QString id, ClientFields fields,
                                     ClientUpdateSwitches switches = {}) const;
    QCoro::Task<Client> patchClient(Json fields, QString id) const;
    QCoro::Task<void> deleteClient(QString id, bool detachProjects = false) const;
    QCoro::Task<Client> lockClient(QString id, std::optional<QString> reason = std::nullopt) const;
    QCoro::Task<Client> unlockClient(QString id) const;
    QCoro::Task<Client> deactivateClient(QString id, std::optional<QString> reason = std::nullopt) const;
    QCoro::Task<Client> reactivateClient(QString id) const;
    QCoro::Task<Client> setCreditLimit(QString id, double creditLimit,
                                       std::optional<QString> notes = std::nullopt) const;
    QCoro::Task<Client> removeCreditLimit(QString id) const;
    QCoro::Task<Client> togglePoRequired(QString id, bool value) const;
    QCoro::Task<Client> setPortalAccess(QString id, bool enabled) const;
    // {"url", "expires_at"}
    QCoro::Task<Json> generateMagicLink(QString id) const;
    // {"success", "message"}
    QCoro::Task<Json> sendMagicLinkEmail(QString id) const;
    QCoro::Task<ClientStorage> getClientStorage(QString id) const;
    QCoro::Task<ClientFilesResponse> getClientFiles(QString id) const;
    QCoro::Task<GlobalSearchResult> globalSearch(QString query, int limit) const;

    // ---- accounts, account types and account contacts
    QCoro::Task<QList<Account>> getAccounts() const;
    QCoro::Task<Account> getAccount(QString id) const;
    // Always sends "fax", "default_tax_rate_id", "discount_percentage", "payment_terms" and
    // "default_project_manager_id" (null when absent) and the five switches.
    QCoro::Task<Account> createAccount(AccountFields fields, bool createClient = false) const;
    QCoro::Task<Account> updateAccount(QString id, AccountFields fields,
                                       AccountUpdateSwitches switches = {}) const;
    QCoro::Task<void> deleteAccount(QString id) const;
    QCoro::Task<QList<AccountTypeItem>> getAccountTypes() const;
    QCoro::Task<AccountTypeItem> createAccountType(QString name) const;
    QCoro::Task<AccountTypeItem> updateAccountType(QString id, std::optional<QString> name = std::nullopt,
                                                   std::optional<bool> isActive = std::nullopt) const;
    QCoro::Task<void> deleteAccountType(QString id) const;
    QCoro::Task<QList<Contact>> getAccountContacts(QString accountId) const;
    QCoro::Task<Contact> createAccountContact(QString accountId, ContactFields fields) const;
    QCoro::Task<Contact> updateAccountContact(QString accountId, QString contactId,
                                              ContactFields fields) const;
    QCoro::Task<void> deleteAccountContact(QString accountId, QString contactId) const;
    QCoro::Task<AccountGroupingResult> getAccountGroupingSuggestions() const;
    // The number of clients linked ("linked", else the number of ids sent).
    QCoro::Task<qint64> groupClientsIntoAccount(QStringList clientIds,
                                                std::optional<QString> accountId = std::nullopt,
                                                std::optional<QString> name = std::nullopt,
                                                std::optional<QString> type = std::nullopt) const;

    // ---- projects
    // The first page only; callers that need more rows ask for a larger page, and `hasMore` says when the
    // backend holds more than the page.
    QCoro::Task<FirstPage<Project>> getProjects(std::optional<QString> accountId = std::nullopt,
                                                std::optional<QString> clientId = std::nullopt,
                                                std::optional<int> perPage = std::nullopt) const;
    QCoro::Task<PaginatedProjects> getProjectsPaginated(int page,
                                                        std::optional<QString> search = std::nullopt,
                                                        std::optional<QString> clientId = std::nullopt,
                                                        std::optional<QString> status = std::nullopt) const;
    QCoro::Task<Project> getProject(QString id) const;
    QCoro::Task<Project> createProject(ProjectFields fields) const;
    // A multipart POST carrying "_method" = "PUT".
    QCoro::Task<Project> updateProject(QString id, ProjectFields fields) const;
    QCoro::Task<Project> patchProject(Json fields, QString id) const;
    QCoro::Task<Project> patchProjectDescription(QString description, QString id) const;
    QCoro::Task<Project> patchProjectCode(QString code, QString id) const;
    QCoro::Task<Project> generateProjectCode(QString id) const;
    QCoro::Task<Project> updateProjectNotes(std::optional<QString> description, QString id,
                                            std::optional<QString> internalNotes) const;
    QCoro::Task<ProjectActivity> addProjectNote(QString note, QString id) const;
    QCoro::Task<void> deleteProject(QString id) const;
    QCoro::Task<ProjectSummary> getProjectSummary(QString id) const;
    QCoro::Task<ProjectDetailsBundle> getProjectDetailsBundle(QString id) const;
    QCoro::Task<QByteArray> exportJobHeaderPdf(QString id) const;

    // ---- project types
    QCoro::Task<QList<ProjectType>> getProjectTypes() const;
    QCoro::Task<ProjectType> createProjectType(QString name, std::optional<QString> icon = std::nullopt,
                                               std::optional<QString> color = std::nullopt) const;
    QCoro::Task<ProjectType> updateProjectType(QString id, QString name,
                                               std::optional<QString> icon = std::nullopt,
                                               std::optional<QString> color = std::nullopt) const;
    QCoro::Task<void> deleteProjectType(QString id) const;
    QCoro::Task<void> reorderProjectTypes(QStringList ids) const;

    // ---- quotes
    // Every page, 100 at a time, up to 50 pages; `capped` says more quotes exist than were read.
    QCoro::Task<WholeList<Quote>> getQuotes(std::optional<QString> projectId = std::nullopt,
                                            std::optional<QString> status = std::nullopt,
                                            std::optional<QString> clientId = std::nullopt) const;
    QCoro::Task<Quote> getQuote(QString id) const;
    QCoro::Task<Quote> createQuote(QuoteFields fields) const;
    QCoro::Task<Quote> updateQuote(QString id, QuoteChanges changes) const;
    QCoro::Task<void> deleteQuote(QString id) const;
    // The quote's "line_items" as the backend sent them (maps only).
    QCoro::Task<QList<Json>> getQuoteRawLineItems(QString id) const;
    // Uploads a rendered quote PDF; gives its share URL.
    QCoro::Task<QString> shareQuotePdf(QString id, QString fileName, bool includeDrawing, QByteArray pdf,
                                       QString pricingMode,
                                       std::optional<QDate> validUntil = std::nullopt) const;
    QCoro::Task<QString> getQuoteAcceptLink(QString id) const;
    QCoro::Task<void> setQuoteFollowUpsStopped(QString id, bool stopped) const;

    // ---- approvals, sending and acceptance
    QCoro::Task<QList<QuoteApprovalHistory>> getQuoteApprovalHistory(QString id) const;
    QCoro::Task<Quote> submitQuoteForApproval(QString id, std::optional<QString> approverId = std::nullopt,
                                              std::optional<QString> comment = std::nullopt) const;
    QCoro::Task<Quote> approveQuote(QString id, std::optional<QString> comment = std::nullopt) const;
    QCoro::Task<Quote> rejectQuote(QString id, QString comment) const;
    // `type` "send_to_client" or "approval_request".
    QCoro::Task<Json> quoteEmailPreview(QString id, QString type,
                                        std::optional<QString> approverId = std::nullopt,
                                        std::optional<QString> comment = std::nullopt,
                                        std::optional<QString> customMessage = std::nullopt,
                                        std::optional<bool> sendPdf = std::nullopt) const;
    // Carries the user's language tag ("locale") when one is known.
    QCoro::Task<Quote> sendQuote(QString id, QuoteSendOptions options) const;
    QCoro::Task<Quote> markQuoteAsAccepted(QString id, QuoteAcceptOptions options = {}) const;
    // Sends "confirm_cancel_with_orders": the caller confirmed cancelling an acceptance that has orders.
    QCoro::Task<Quote> cancelQuoteAcceptance(QString id, std::optional<QString> reason = std::nullopt) const;

    // ---- deposits, payments and payment links
    QCoro::Task<Json> sendDepositRequest(QString quoteId, QStringList cc, QString email) const;
    QCoro::Task<Json> depositRequestPreview(QString quoteId) const;
    QCoro::Task<Quote> recordManualQuoteDeposit(ManualQuoteDeposit deposit) const;
    QCoro::Task<Order> recordPayment(QString orderId, double amount, QString method,
                                     std::optional<QString> reference = std::nullopt) const;
    QCoro::Task<Json> sendPaymentLink(QString projectId, double amount,
                                      std::optional<QString> description = std::nullopt) const;

    // ---- orders and accounting export
    // The backend's first page; `hasMore` says it holds more.
    QCoro::Task<FirstPage<Order>> getOrders(std::optional<QString> clientId = std::nullopt,
                                            std::optional<QString> paymentStatus = std::nullopt,
                                            std::optional<QString> projectId = std::nullopt,
                                            std::optional<QString> status = std::nullopt) const;
    QCoro::Task<Order> getOrder(QString id) const;
    QCoro::Task<Json> getOrdersStats() const;
    QCoro::Task<Order> updateOrder(QString id, Json fields) const;
    QCoro::Task<Order> cancelOrder(QString id) const;
    QCoro::Task<void> deleteOrder(QString id) const;
    QCoro::Task<Order> createOrderFromQuote(QString quoteId, OrderFromQuoteOptions options) const;
    QCoro::Task<Order> exportToQuickBooks(QString id) const;
    QCoro::Task<Order> retryQuickBooksExport(QString id) const;
    QCoro::Task<Order> disableQuickBooksExport(QString id) const;

    // The quote of an answer: "quote", else "data", else the whole body.
    static Quote readQuote(const HttpResponse& response);

    // ---- stage moves and stage warnings
    QCoro::Task<StageUpdateResult> updateProjectStage(QString id, QString stage,
                                                      StageMoveOptions options = {}) const;
    QCoro::Task<StageUpdateResult> reorderProject(QString id, int newOrder,
                                                  std::optional<QString> stage = std::nullopt,
                                                  StageMoveOptions options = {}) const;
    QCoro::Task<QList<ProjectPendingWarning>> getPendingWarnings(int limit) const;
    // `mode` "completed" or "no_scheduling"; none takes an earlier override back.
    QCoro::Task<QList<StageWarning>> skipStageRequirement(std::optional<QString> mode, QString id,
                                                          QString reqKey) const;

    // ---- files and folders of a project, activity, account, client, piece or supplier
    QCoro::Task<ProjectFilesResponse> getProjectFiles(QString projectId, FileOwner owner = {}) const;
    QCoro::Task<QList<ProjectFile>> uploadProjectFiles(QList<UploadFile> files, QString projectId,
                                                       FileOwner owner = {},
                                                       std::optional<QString> folderId = std::nullopt,
                                                       std::optional<QString> category = std::nullopt) const;
    QCoro::Task<ProjectFile> updateProjectFile(QString fileId, QString projectId, FileOwner owner,
                                               ProjectFileChanges changes) const;
    QCoro::Task<void> deleteProjectFile(QString fileId, QString projectId, FileOwner owner = {}) const;
    QCoro::Task<ProjectFolder> createProjectFolder(QString name, std::optional<QString> parentId,
                                                   QString projectId, FileOwner owner = {}) const;
    QCoro::Task<ProjectFolder> updateProjectFolder(QString folderId, QString projectId, FileOwner owner,
                                                   ProjectFolderChanges changes) const;
    QCoro::Task<void> deleteProjectFolder(QString folderId, QString projectId, FileOwner owner = {}) const;
    QCoro::Task<ProjectFolder> getOrCreateActivityFolder(
        QString activityId, std::optional<QString> projectId = std::nullopt) const;
    QCoro::Task<QList<InventoryFileCount>> getProjectInventoryFiles(QString projectId) const;
    // The content type of an upload from its file name's extension.
    static QByteArray mimeTypeFor(const QString& fileName);

    // ---- project estimates
    QCoro::Task<QList<ProjectEstimate>> getProjectEstimates(QString projectId) const;
    QCoro::Task<ProjectEstimate> getProjectEstimate(QString id) const;
    QCoro::Task<ProjectEstimate> patchProjectEstimate(Json fields, QString id) const;
    QCoro::Task<void> deleteProjectEstimate(QString id) const;
    QCoro::Task<ProjectEstimate> acceptProjectEstimate(QString id) const;
    QCoro::Task<ProjectEstimate> sendProjectEstimate(QString id) const;
    // Always asks the backend to export the payment to QuickBooks.
    QCoro::Task<void> recordProjectEstimatePayment(
        double amount, QString id, QDate paymentDate, QString paymentMethod,
        std::optional<QString> referenceNumber = std::nullopt) const;
    QCoro::Task<void> exportProjectEstimateToQuickBooks(QString id) const;

    // ---- reminders
    // The first page; `hasMore` tells the caller the backend holds more.
    QCoro::Task<FirstPage<DeadlineReminder>> getReminders(std::optional<QString> status = std::nullopt,
                                                          std::optional<QString> type = std::nullopt) const;
    // `remindTime` is "HH:mm"; `channels` are "push", "email", "in_app".
    QCoro::Task<DeadlineReminder> updateReminder(QStringList channels, QString id, QString message,
                                                 QDate remindDate, std::optional<QString> remindTime,
                                                 QString title) const;
    QCoro::Task<DeadlineReminder> rescheduleReminder(QString id, QDate date) const;
    QCoro::Task<void> cancelReminder(QString id) const;
    QCoro::Task<void> deleteReminder(QString id) const;

    // The project of an answer: "project", else "data", else the whole body.
    static Project readProject(const HttpResponse& response);

    // The client of an answer: "client", else "data", else the whole body.
    static Client readClient(const HttpResponse& response);

    // "surcharge_override" of a client or account form: null for "inherit", true for "on", else false.
    static void addSurchargeOverride(BodyBuilder& body, const std::optional<QString>& value);

private:
    QCoro::Task<Client> clientOf(Request request) const;
    QCoro::Task<Project> projectOf(Request request) const;
    QCoro::Task<Quote> quoteOf(Request request) const;
    QCoro::Task<Quote> quoteCall(const QString& path, Json body) const;
    QCoro::Task<Order> orderOf(Request request) const;
    QCoro::Task<Order> orderCall(Method method, const QString& path, RequestBody body) const;
    QCoro::Task<Project> projectCall(Method method, const QString& path, RequestBody body) const;
    QCoro::Task<Client> clientCall(Method method, const QString& path, RequestBody body) const;
};

const state::Provider<std::shared_ptr<CrmDataSource>>& crmDataSourceProvider();

}  // namespace hm
