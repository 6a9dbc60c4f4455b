#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/integration/quickbooks_mappings.h"

namespace hm {

// A tax code of the accounting service as the backend stores it.
struct QuickBooksTaxCode {
    QString id;
    QString companyId;
    QString quickbooksId;
    QString name;
    std::optional<QString> description;
    bool isTaxable = true;
    bool isActive = true;
    std::optional<JsonValue> taxRates;  // a list, its items held as sent
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QuickBooksTaxCode fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksTaxCode&) const = default;
};

// The tax code chosen for one tax category of quote lines ("material", "labor", "installation",
// "fabrication", "delivery", "other").
struct QuickBooksTaxCategoryMapping {
    QString id;
    QString companyId;
    QString category;
    // Read from "quickbooks_tax_code_id", else from the older "tax_code_id"; always written as the former.
    std::optional<QString> quickbooksTaxCodeId;
    std::optional<QuickBooksTaxCode> taxCode;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QuickBooksTaxCategoryMapping fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksTaxCategoryMapping&) const = default;
};

// A tax rate of the accounting service.
struct QuickBooksTaxRate {
    QString id;
    QString name;
    double rateValue = 0.0;
    std::optional<QString> description;
    bool active = true;
    bool isMapped = false;

    static QuickBooksTaxRate fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksTaxRate&) const = default;
};

// The company's own tax rate in a link.
struct TaxRateNested {
    QString id;
    QString name;
    double taxPercentage = 0.0;  // numbers sent as text are read; anything unreadable is 0
    bool isActive = true;
    std::optional<qint64> sequence;

    static TaxRateNested fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const TaxRateNested&) const = default;
};

struct QuickBooksTaxRateMapping {
    QString id;
    QString companyId;
    QString taxRateId;
    QString quickbooksTaxRateId;
    QString quickbooksName;
    std::optional<double> quickbooksRate;  // numbers sent as text are read; anything unreadable is absent
    std::optional<QString> syncToken;
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::synced;
    std::optional<JsonValue> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<TaxRateNested> taxRate;

    static QuickBooksTaxRateMapping fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksTaxRateMapping&) const = default;
};

// A payment method of the accounting service.
struct QuickBooksPaymentMethod {
    QString id;
    QString name;
    std::optional<QString> type;
    bool active = true;
    bool isMapped = false;

    static QuickBooksPaymentMethod fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksPaymentMethod&) const = default;
};

// The company's own payment method in a link.
struct PaymentMethodNested {
    QString id;
    QString name;
    bool isActive = true;
    std::optional<qint64> sequence;

    static PaymentMethodNested fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PaymentMethodNested&) const = default;
};

struct QuickBooksPaymentMethodMapping {
    QString id;
    QString companyId;
    QString paymentMethodId;
    QString quickbooksPaymentMethodId;
    QString quickbooksName;
    std::optional<QString> quickbooksType;
    std::optional<QString> syncToken;
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::synced;
    std::optional<JsonValue> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<PaymentMethodNested> paymentMethod;

    static QuickBooksPaymentMethodMapping fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksPaymentMethodMapping&) const = default;
};

}  // namespace hm
