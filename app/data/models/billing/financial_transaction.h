#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

class QDebug;

namespace hm {

// A group of ledger entries.
struct FinancialCategory {
    QString id;
    QString companyId;
    QString name;
    QString type;
    std::optional<QString> color;
    std::optional<QString> icon;
    std::optional<qint64> sortOrder;
    std::optional<bool> isActive;
    bool isSystem = false;
    std::optional<qint64> transactionsCount;

    static FinancialCategory fromJson(const Json& json);
};

// One entry of the company's ledger of money to pay ("payable") or to receive ("receivable"), possibly
// with instalments nested in it. Read-only: creating and changing entries send their own bodies.
struct FinancialTransaction {
    QString id;
    QString companyId;
    std::optional<QString> categoryId;
    QString type;
    QString status = QStringLiteral("pending");  // "pending", "partial", "paid", "overdue", "cancelled"
    double amount = 0;
    double paidAmount = 0;
    QString currency = QStringLiteral("USD");
    DateTime dueDate;
    std::optional<DateTime> paidAt;
    std::optional<DateTime> issueDate;
    QString description;
    std::optional<QString> notes;
    std::optional<QString> transactionableType;  // the backend's model name of the source record
    std::optional<QString> transactionableId;
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    std::optional<QString> supplierId;
    std::optional<QString> parentId;
    std::optional<qint64> installmentNumber;
    std::optional<qint64> totalInstallments;
    bool isRecurring = false;
    std::optional<QString> recurrenceInterval;
    std::optional<DateTime> recurrenceEndDate;
    std::optional<DateTime> nextRecurrenceDate;
    std::optional<QString> recurrenceParentId;
    std::optional<QString> paymentMethod;
    std::optional<QString> referenceNumber;
    std::optional<QString> createdBy;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<FinancialCategory> category;
    std::optional<JsonValue> project;
    std::optional<JsonValue> client;
    std::optional<JsonValue> supplier;
    std::optional<std::vector<FinancialTransaction>> installments;  // absent differs from empty
    std::optional<JsonValue> createdByUser;
    std::vector<JsonValue> attachments;
    std::optional<QString> quickbooksBillId;
    std::optional<QString> quickbooksSyncStatus;
    std::optional<DateTime> quickbooksLastSyncedAt;

    static FinancialTransaction fromJson(const Json& json);

    // What is left to pay, never below 0.
    double balanceDue() const;
    // Due before today (local calendar dates) and still pending or partly paid; reads the clock.
    bool isOverdue() const;
    bool isPayable() const { return type == QLatin1String("payable"); }
    bool isReceivable() const { return type == QLatin1String("receivable"); }
};

// The totals of one side of the ledger.
struct FinancialSummary {
    double pendingTotal = 0;
    double paidThisMonth = 0;
    qint64 overdueCount = 0;
    double overdueAmount = 0;
    std::optional<double> monthlyTotal;

    static FinancialSummary fromJson(const Json& json);
};

// The company's cash position.
struct FinancialCash {
    double inBank = 0;
    double cardOwed = 0;
    std::optional<DateTime> asOf;

    static FinancialCash fromJson(const Json& json);
};

// The ledger's overview.
struct FinancialLedgerDashboard {
    FinancialSummary payable;
    FinancialSummary receivable;
    std::optional<qint64> upcoming7Days;
    JsonValue categoryBreakdown;  // a JSON array as sent
    std::optional<FinancialCash> cash;

    static FinancialLedgerDashboard fromJson(const Json& json);
};

// The query of a page of ledger entries; equal queries find the same held list.
struct TransactionListQuery {
    std::optional<QString> categoryId;
    std::optional<QString> clientId;
    std::optional<QString> dueFrom;
    std::optional<QString> dueTo;
    qint64 page = 1;
    qint64 perPage = 20;
    std::optional<QString> projectId;
    std::optional<QString> search;
    QString sortBy = QStringLiteral("due_date");
    QString sortDir = QStringLiteral("asc");
    std::optional<QString> status;
    std::optional<QString> type;

    bool operator==(const TransactionListQuery&) const = default;
};

size_t qHash(const TransactionListQuery& query, size_t seed = 0);
QDebug operator<<(QDebug debug, const TransactionListQuery& query);

}  // namespace hm
