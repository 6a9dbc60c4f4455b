#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One reconciliation of a bank account against a statement. Never written back: the reconciliation area
// sends its own request bodies.
struct BankReconciliation {
    QString id;
    DateTime statementDate;
    double statementBalance = 0;
    double clearedBalance = 0;
    double difference = 0;  // the backend's figure
    qint64 clearedCount = 0;
    QString status = QStringLiteral("in_progress");  // "in_progress", "completed", "cancelled"
    std::optional<DateTime> createdAt;

    static BankReconciliation fromJson(const Json& json);

    bool isInProgress() const { return status == QLatin1String("in_progress"); }
    bool isCompleted() const { return status == QLatin1String("completed"); }
    bool isCancelled() const { return status == QLatin1String("cancelled"); }
    // Within a cent: |difference| < 0.01.
    bool isBalanced() const;
};

}  // namespace hm
