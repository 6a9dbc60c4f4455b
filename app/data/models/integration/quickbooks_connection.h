#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"

namespace hm {

// The company's link to the accounting service as the backend reports it. Its keys are mixed: mostly
// camelCase, two snake_case flags; each is written back under the key it was read from.
struct QuickBooksConnection {
    QString id;
    QString companyId;
    QString realmId;                                     // the accounting service's company number
    QString environment = QStringLiteral("production");  // "sandbox" marks the test environment
    bool isActive = false;
    std::optional<DateTime> lastSyncedAt;
    DateTime tokenExpiresAt;
    DateTime refreshTokenExpiresAt;
    std::optional<JsonValue> syncSettings;  // any value but an object reads as absent
    DateTime createdAt;
    DateTime updatedAt;
    bool connected = false;
    bool apiNeedsRefresh = false;
    bool apiRefreshTokenExpired = false;

    static QuickBooksConnection fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksConnection&) const = default;

    // Derived answers, computed against the clock on each call.
    bool isRefreshTokenExpired() const;
    bool isFullyConnected() const;
    bool canSync() const;
    // "Disconnected", "Expired" or "Connected". A connection the backend reports as not connected never
    // reads "Connected".
    QString connectionStatus() const;
};

enum class QuickBooksSyncType {
    invoice,
    order,
    customer,
    product,
    payment,
    estimate,
    vendor,
    paymentMethod,
    taxRate
};

template <>
struct EnumTraits<QuickBooksSyncType> {
    using T = QuickBooksSyncType;
    static constexpr std::string_view typeName = "QuickBooksSyncType";
    static constexpr std::array entries{
        EnumEntry<T>{T::invoice, "invoice", "invoice"},
        EnumEntry<T>{T::order, "order", "order"},
        EnumEntry<T>{T::customer, "customer", "customer"},
        EnumEntry<T>{T::product, "product", "product"},
        EnumEntry<T>{T::payment, "payment", "payment"},
        EnumEntry<T>{T::estimate, "estimate", "estimate"},
        EnumEntry<T>{T::vendor, "vendor", "vendor"},
        EnumEntry<T>{T::paymentMethod, "paymentMethod", "payment_method"},
        EnumEntry<T>{T::taxRate, "taxRate", "tax_rate"},
    };
};

// Fixed English label ("Payment Method").
QString quickBooksSyncTypeLabel(QuickBooksSyncType type);

enum class QuickBooksSyncDirection { exportTo, importFrom };

template <>
struct EnumTraits<QuickBooksSyncDirection> {
    using D = QuickBooksSyncDirection;
    static constexpr std::string_view typeName = "QuickBooksSyncDirection";
    static constexpr std::array entries{
        EnumEntry<D>{D::exportTo, "export", "export"},
        EnumEntry<D>{D::importFrom, "import", "import"},
    };
};

enum class QuickBooksSyncStatus { pending, success, failed };

template <>
struct EnumTraits<QuickBooksSyncStatus> {
    using S = QuickBooksSyncStatus;
    static constexpr std::string_view typeName = "QuickBooksSyncStatus";
    static constexpr std::array entries{
        EnumEntry<S>{S::pending, "pending", "pending"},
        EnumEntry<S>{S::success, "success", "success"},
        EnumEntry<S>{S::failed, "failed", "failed"},
    };
};

// One row of the sync history.
struct QuickBooksSyncLog {
    QString id;
    QString companyId;
    QuickBooksSyncType syncType = QuickBooksSyncType::invoice;
    QuickBooksSyncDirection direction = QuickBooksSyncDirection::exportTo;
    std::optional<QString> localId;
    std::optional<QString> quickbooksId;
    QuickBooksSyncStatus status = QuickBooksSyncStatus::pending;
    std::optional<QString> errorMessage;
    std::optional<JsonValue> data;
    DateTime createdAt;

    static QuickBooksSyncLog fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const QuickBooksSyncLog&) const = default;
};

// A change made in the accounting service that waits for a user's approval. Read-only.
struct QuickBooksPendingChange {
    QString id;
    QString qbEntityType;  // shown as it comes
    QString operation;     // shown as it comes
    QString summary;
    std::optional<DateTime> createdAt;  // a text that is no date reads as absent

    static QuickBooksPendingChange fromJson(const Json& json);
};

}  // namespace hm
