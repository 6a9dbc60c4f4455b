#pragma once

#include <QString>
#include <QStringList>
#include <QTypeInfo>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "data/json/enum_table.h"
#include "data/json/json_fwd.h"
#include "data/json/json_value.h"
#include "data/models/commission_rate_type.h"
#include "data/models/commission_type.h"
#include "data/models/crm/address.h"
#include "data/models/crm/contact.h"

namespace hm {

// A business client such as a builder (dealer) or an individual such as a homeowner (customer).
enum class ClientType { dealer, customer };

template <>
struct EnumTraits<ClientType> {
    static constexpr std::string_view typeName = "ClientType";
    static constexpr std::array entries{
        EnumEntry<ClientType>{ClientType::dealer, "dealer", "dealer"},
        EnumEntry<ClientType>{ClientType::customer, "customer", "customer"},
    };
};

// The kind of business client: builder or general contractor, property manager, designer or
// architect, any other business.
enum class DealerType { contractor, dealer, designer, other };

template <>
struct EnumTraits<DealerType> {
    static constexpr std::string_view typeName = "DealerType";
    static constexpr std::array entries{
        EnumEntry<DealerType>{DealerType::contractor, "contractor", "contractor"},
        EnumEntry<DealerType>{DealerType::dealer, "dealer", "dealer"},
        EnumEntry<DealerType>{DealerType::designer, "designer", "designer"},
        EnumEntry<DealerType>{DealerType::other, "other", "other"},
    };
};

// The customer record: the individual or business that the company quotes, sells to and works for.
// Counts and amounts the backend may send as text are cleaned while reading (a numeral becomes its
// number, any other text null, so the field's default applies); the given JSON is never changed.
struct Client {
    QString id;
    QString companyId;
    ClientType type = ClientType::customer;
    std::optional<DealerType> dealerType;
    std::optional<QString> dealerTypeCustom;
    QString name;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> phone2;
    std::optional<QString> cell;
    std::optional<QString> address;  // the first street line
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<QString> notes;
    std::optional<QString> source;
    QStringList tags;
    std::optional<QString> salesperson;
    std::optional<qint64> salespersonId;
    std::optional<QString> priceList;
    std::optional<QString> priceListId;
    std::optional<QString> defaultPricingTierId;
    std::optional<double> discountPercentage;
    std::optional<QString> contactType;
    std::optional<QString> jobName;
    std::optional<QString> quoteOrderName;
    std::optional<QString> externalId;
    std::optional<DateTime> importedAt;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    qint64 projectsCount = 0;
    qint64 activeProjectsCount = 0;
    double activeProjectsValue = 0;
    std::optional<qint64> daysSinceLastActivity;
    std::optional<DateTime> lastActivityAt;
    qint64 jobsCount = 0;
    qint64 quotesCount = 0;
    qint64 ordersCount = 0;
    qint64 contactsCount = 0;
    double totalRevenue = 0;
    double pendingAmount = 0;
    std::vector<Contact> contacts;
    std::vector<Address> addresses;
    std::optional<JsonValue> salespersonUser;
    std::optional<JsonValue> priceListRelation;
    std::optional<QString> quickbooksCustomerId;
    std::optional<QString> quickbooksSyncStatus;
    std::optional<DateTime> quickbooksLastSyncedAt;
    bool portalEnabled = true;
    std::optional<QString> googleId;
    std::optional<QString> appleId;
    std::optional<DateTime> emailVerifiedAt;
    std::optional<DateTime> passwordSetAt;
    std::optional<DateTime> lastLoginAt;
    std::optional<QString> lastLoginMethod;
    std::optional<QString> locale;
    std::optional<QString> effectiveLocale;
    std::optional<QString> avatarUrl;
    bool isLocked = false;
    std::optional<DateTime> lockedAt;
    std::optional<QString> lockedReason;
    std::optional<qint64> lockedBy;  // a user id; not cleaned, so text fails
    std::optional<JsonValue> lockedByUser;
    bool isActive = true;
    std::optional<DateTime> deactivatedAt;
    std::optional<QString> deactivationReason;
    std::optional<JsonValue> deactivatedByUser;
    std::optional<JsonValue> account;
    std::optional<double> creditLimit;
    bool creditLimitEnabled = false;
    std::optional<qint64> creditLimitApprovedBy;
    std::optional<DateTime> creditLimitApprovedAt;
    std::optional<QString> creditLimitNotes;
    std::optional<JsonValue> creditLimitApprovedByUser;
    std::optional<double> availableCredit;
    bool isOverCreditLimit = false;
    bool poRequired = false;
    bool taxExempt = false;
    std::optional<bool> surchargeOverride;  // absent: not set either way
    bool commissionEnabled = false;
    std::optional<CommissionType> commissionType;
    std::optional<CommissionRateType> commissionRateType;
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    bool commissionVisibleToCustomer = false;
    std::optional<QString> commissionNotes;

    static Client fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Client&) const = default;
};

}  // namespace hm

// Every member moves by its bytes (Qt's implicitly shared types, optionals of them, vectors, shared
// pointers), so lists of clients grow by moving memory instead of moving each record member by member.
Q_DECLARE_TYPEINFO(hm::Client, Q_RELOCATABLE_TYPE);
