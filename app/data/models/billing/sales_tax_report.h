#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/json/json_fwd.h"

namespace hm {

// The sales-tax report of a period: totals, then the same per tax rate and per customer. Read-only.

struct SalesTaxTotals {
    qint64 orders = 0;
    double totalSales = 0;
    double taxableSales = 0;
    double nonTaxableSales = 0;
    double tax = 0;  // tax collected

    static SalesTaxTotals fromJson(const Json& json);
};

struct SalesTaxRateRow {
    std::optional<double> rate;
    std::optional<QString> name;
    std::optional<QString> state;
    qint64 orders = 0;
    double taxableSales = 0;
    double tax = 0;

    static SalesTaxRateRow fromJson(const Json& json);
};

// A customer's line carries its totals beside its name.
struct SalesTaxCustomerRow {
    std::optional<QString> name;         // trimmed
    std::optional<QString> contactName;  // trimmed
    bool taxExempt = false;
    SalesTaxTotals totals;

    static SalesTaxCustomerRow fromJson(const Json& json);
};

struct SalesTaxReport {
    SalesTaxTotals summary;
    std::vector<SalesTaxRateRow> byRate;
    std::vector<SalesTaxCustomerRow> byCustomer;

    static SalesTaxReport fromJson(const Json& json);
};

}  // namespace hm
