#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// Payroll records. The backend computes every amount; amounts and hours are its decimal texts ("1250.00"),
// held and written back unchanged.

// One employee's line of a payroll run.
struct PayrollItem {
    QString id;
    QString userId;
    QString regularHours = QStringLiteral("0.00");
    QString overtimeHours = QStringLiteral("0.00");
    QString grossPay = QStringLiteral("0.00");
    QString federalWithholding = QStringLiteral("0.00");
    QString socialSecurity = QStringLiteral("0.00");
    QString medicare = QStringLiteral("0.00");
    QString additionalMedicare = QStringLiteral("0.00");
    QString stateWithholding = QStringLiteral("0.00");
    QString stateOther = QStringLiteral("0.00");
    QString netPay = QStringLiteral("0.00");
    std::optional<JsonValue> user;  // the employee as the backend summarises it

    static PayrollItem fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PayrollItem&) const = default;

    // The employee's name, or "—" when the line carries none.
    QString displayName() const;
};

// One pay period's run with a line per employee.
struct PayrollRun {
    QString id;
    QString periodStart;
    QString periodEnd;
    QString payDate;
    QString status = QStringLiteral("draft");
    QString grossTotal = QStringLiteral("0.00");
    QString employeeTaxTotal = QStringLiteral("0.00");
    QString employerTaxTotal = QStringLiteral("0.00");
    QString netTotal = QStringLiteral("0.00");
    std::optional<QString> journalEntryId;
    std::optional<qint64> itemsCount;
    std::vector<PayrollItem> items;

    static PayrollRun fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PayrollRun&) const = default;

    // What the run costs the company: gross pay plus the employer's taxes (unreadable amounts count 0).
    double totalCost() const;
    // Only a draft run may be approved or deleted.
    bool isDraft() const { return status == QLatin1String("draft"); }
};

// One employee's pay set-up.
struct PayrollProfile {
    QString id;
    QString userId;
    QString payType = QStringLiteral("hourly");  // "hourly" or "salary"
    QString payRate = QStringLiteral("0.00");    // hourly rate, or annual salary
    QString payFrequency = QStringLiteral("biweekly");
    std::optional<QString> workState;
    QString filingStatus = QStringLiteral("single");
    bool w4MultipleJobs = false;
    QString w4DependentsAmount = QStringLiteral("0.00");
    QString w4ExtraWithholding = QStringLiteral("0.00");
    qint64 stateExemptions = 0;
    bool isActive = true;
    std::optional<JsonValue> user;

    static PayrollProfile fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PayrollProfile&) const = default;

    QString displayName() const;
};

// Whether a year's payroll can run: its tax rules loaded and verified.
struct PayrollReadiness {
    qint64 year = 0;
    bool ready = false;
    bool rulesConfigured = true;
    QStringList unverifiedRules;
    qint64 activeProfiles = 0;

    static PayrollReadiness fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PayrollReadiness&) const = default;
};

}  // namespace hm
