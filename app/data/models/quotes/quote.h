#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/json/ordered_text_map.h"
#include "data/models/commission_rate_type.h"
#include "data/models/project/project.h"
#include "data/models/commission_type.h"
#include "data/models/quotes/quote_approval_history.h"
#include "data/models/quotes/quote_deposit_payment.h"
#include "data/models/quotes/quote_line_item.h"
#include "data/models/quotes/quote_summaries.h"
#include "data/models/user.h"

namespace hm {

enum class QuoteStatus { draft, sent, accepted, rejected, expired, superseded };

template <>
struct EnumTraits<QuoteStatus> {
    static constexpr std::string_view typeName = "QuoteStatus";
    static constexpr std::array entries{
        EnumEntry<QuoteStatus>{QuoteStatus::draft, "draft", "draft"},
        EnumEntry<QuoteStatus>{QuoteStatus::sent, "sent", "sent"},
        EnumEntry<QuoteStatus>{QuoteStatus::accepted, "accepted", "accepted"},
        EnumEntry<QuoteStatus>{QuoteStatus::rejected, "rejected", "rejected"},
        EnumEntry<QuoteStatus>{QuoteStatus::expired, "expired", "expired"},
        EnumEntry<QuoteStatus>{QuoteStatus::superseded, "superseded", "superseded"},
    };
};

// The badge colour (ARGB) of a quote status given by its member name; an unknown name is a draft.
quint32 quoteStatusColorOf(const QString& statusName);

// One row of a quote's payment schedule: the deposit (number 0) or a numbered instalment.
struct PaymentScheduleRow {
    double amount = 0;
    bool deposit = false;
    std::optional<DateTime> dueDate;
    qint64 number = 0;

    bool operator==(const PaymentScheduleRow&) const = default;
};

// The schedule printed on a quote, or why none can be printed: rows that would not add up to the total
// are never handed out.
struct PaymentSchedule {
    std::vector<PaymentScheduleRow> rows;
    std::optional<QString> error;

    bool ok() const { return !error; }
};

// A quote (estimate) for a client or a bill-to account, as the backend sends it. Flags and counts such as
// isExpired or needsFollowUp are the server's verdicts. Many screens change a copy (copy and assign).
struct Quote {
    QString id;
    QString companyId;
    QString projectId;  // empty when the quote has no job
    std::optional<QString> clientId;
    QString source = QStringLiteral("manual");  // or "quickbooks"
    std::optional<QString> facilityId;
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<JsonValue> billToAccount;
    std::optional<qint64> priceListId;
    std::optional<qint64> priceListRevision;
    std::optional<QString> number;
    std::optional<QString> name;
    QuoteStatus status = QuoteStatus::draft;
    std::optional<QString> supersededById;
    QString currency = QStringLiteral("USD");
    double subtotal = 0;
    double tax = 0;
    double total = 0;
    std::optional<DateTime> validUntil;
    std::vector<QuoteLineItem> lineItems;
    std::optional<QString> notes;
    QString discountType = QStringLiteral("none");  // "none", "percentage" or "fixed"
    double discountValue = 0;
    double discountAmount = 0;
    std::optional<bool> discountAppliesToTax;
    std::optional<QString> paymentTerms;  // "pay_in_full" or "installments"
    std::optional<QString> paymentTermsDescription;
    bool depositRequired = false;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;
    bool depositPaid = false;
    std::optional<DateTime> depositPaidAt;
    std::optional<QString> depositPaymentMethod;
    std::optional<QString> depositPaymentReference;
    std::optional<QString> depositPaymentUrl;
    std::optional<QuoteDepositPayment> pendingDepositPayment;
    std::optional<qint64> installmentsCount;
    std::optional<std::vector<JsonValue>> installmentsSchedule;  // entries with "amount" and "due_date"
    std::optional<DateTime> paymentDueDate;
    std::optional<QString> taxAllocationStrategy;
    std::optional<QString> invoiceDisplayMode;
    std::optional<DateTime> responseDeadline;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> viewedAt;
    qint64 viewCount = 0;
    std::vector<QuoteView> views;
    std::optional<qint64> daysUntilExpiration;
    bool isExpired = false;
    bool isExpiringSoon = false;
    std::optional<QString> expirationStatus;
    std::optional<QString> expirationStatusLabel;
    std::optional<qint64> daysWithoutResponse;
    bool needsFollowUp = false;
    std::optional<JsonValue> followUpSettings;
    std::optional<DateTime> lastFollowUpSentAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<QuoteApprovalStatus> approvalStatus;
    std::optional<QString> approvedBy;
    std::optional<DateTime> approvedAt;
    std::optional<QString> rejectedBy;
    std::optional<DateTime> rejectedAt;
    std::optional<QString> approvalNotes;
    bool canBeSent = true;
    bool canSubmitForApproval = true;
    bool isPendingApproval = false;
    bool isApproved = false;
    bool isRejected = false;
    std::optional<QString> taxRateId;
    std::optional<double> customTaxRate;
    bool useCustomTaxRate = false;
    bool taxInclusive = false;
    OrderedTextMap<double> priceOverrides;
    OrderedTextMap<double> unitPriceOverrides;
    std::vector<QuoteCustomItem> customItems;
    bool showPriceDetails = true;
    bool groupCutoutLineItems = false;
    std::vector<QuoteMaterialOption> materialOptions;
    std::optional<qint64> selectedMaterialOption;
    std::optional<QString> drawingId;
    std::optional<QString> drawingRevisionId;
    QStringList areaIds;
    // The client portal's key to this quote: a secret, never shown or logged.
    std::optional<QString> clientAccessToken;
    bool commissionEnabled = false;
    std::optional<CommissionType> commissionType;
    std::optional<CommissionRateType> commissionRateType;
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    std::optional<double> commissionAmount;
    bool commissionVisibleToCustomer = false;
    std::optional<QString> commissionRecipientType;
    std::optional<QString> commissionRecipientId;
    std::optional<std::vector<JsonValue>> commissionPerItem;
    std::optional<Project> project;
    std::optional<Client> client;
    std::optional<QString> salespersonId;
    std::optional<User> salesperson;
    std::optional<QString> salespersonName;
    std::optional<QString> assignedTo;
    std::optional<User> assignedUser;
    std::vector<OrderSummary> orders;
    std::vector<PaymentSummary> payments;
    std::vector<ContractSummary> contracts;

    static Quote fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Quote&) const = default;

    // ---- deposit and schedule rules shared by every screen and document
    // The deposit due: a positive fixed amount as is, else the percentage of the subtotal (or of the
    // total when there is no subtotal) rounded to cents; 0 when neither is set.
    double resolveDepositAmount() const;
    bool hasDepositRequirement() const;
    // The deposit row and the instalments, adding up to the total to the cent; no rows unless the terms
    // are instalments. Refused with an error when the schedule's amounts exceed what is left to pay.
    PaymentSchedule paymentScheduleRows() const;
    // The quote's client object, else its job's client object.
    std::optional<Client> quotedClient() const;
    std::optional<QString> clientName() const;
    bool isAwaitingDepositPayment() const;
    // The quote as it will be once sent: valid for `days` more 24-hour days when no expiry is set.
    Quote asSent(qint64 days) const;
    bool isQuickBooksOnly() const;
};

}  // namespace hm
