#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// Amounts of this family never fail a read: numbers as they are, anything else through its text form,
// 0 when that is no number.

// How many compared documents fall under each severity.
struct QbReconciliationCounts {
    qint64 inSync = 0;
    qint64 warning = 0;
    qint64 error = 0;

    static QbReconciliationCounts fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QbReconciliationCounts&) const = default;
};

// One project document and its counterpart in the accounting service. `status`, `severity` and
// `direction` are the backend's words and are kept whatever they hold.
struct QbReconciliationRow {
    QString entity;  // "quote", "order", "invoice", "payment"
    QString localId;
    QString localNumber;
    double localAmount = 0.0;
    std::optional<double> localBalance;
    std::optional<QString> quickbooksId;
    std::optional<QString> quickbooksDocNumber;
    std::optional<double> quickbooksAmount;
    std::optional<double> quickbooksBalance;
    QString status = QStringLiteral("in_sync");
    QString severity = QStringLiteral("in_sync");     // "in_sync", "warning", "error"
    QString direction = QStringLiteral("unchanged");  // "unchanged", "inbound", "outbound"
    std::optional<JsonValue> detail;

    static QbReconciliationRow fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QbReconciliationRow&) const = default;

    bool matches() const { return severity == QLatin1String("in_sync"); }
};

// A document of the customer that exists in the accounting service, with its counterpart in the
// application when there is one.
struct QbOnlyRow {
    QString qbEntity;  // the service's own name: "Invoice", "Estimate", "SalesReceipt", "Payment"
    QString quickbooksId;
    std::optional<QString> docNumber;
    std::optional<QString> txnDate;  // as the service writes it
    double amount = 0.0;
    std::optional<double> balance;
    std::optional<QString> status;
    bool voided = false;
    bool inApp = false;
    std::optional<QString> localEntity;
    std::optional<QString> localId;
    std::optional<QString> localNumber;

    static QbOnlyRow fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QbOnlyRow&) const = default;

    // The "entity" of an import request.
    QString importEntity() const { return qbEntity.toLower(); }
};

// One check of a project's documents against the accounting service.
struct QbReconciliation {
    bool connected = false;
    std::optional<DateTime> checkedAt;
    bool quickbooksUnreachable = false;  // the rows then hold the application's side only
    QbReconciliationCounts counts;
    std::vector<QbReconciliationRow> rows;
    std::vector<QbOnlyRow> quickbooksOnly;

    static QbReconciliation fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QbReconciliation&) const = default;
};

struct QbCustomerDocs {
    bool connected = false;
    bool clientLinked = false;  // without a linked customer no documents can be listed
    bool quickbooksUnreachable = false;
    std::vector<QbOnlyRow> documents;

    static QbCustomerDocs fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QbCustomerDocs&) const = default;
};

}  // namespace hm
