#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// A partner company or professional that refers clients; its clients start from its billing and sales
// defaults. Compared by identity only (no value equality).
struct Account {
    QString id;  // never null: a missing or empty id gives ""
    QString name;
    std::optional<QString> type;  // the slug of an AccountTypeItem
    std::optional<QString> status;
    std::optional<QString> email;
    std::optional<QString> locale;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> fax;
    std::optional<QString> website;
    std::optional<QString> taxId;
    std::optional<QString> notes;
    std::optional<QString> avatarUrl;
    qint64 clientsCount = 0;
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
    std::optional<bool> surchargeOverride;
    std::optional<QString> defaultTaxRateId;
    std::optional<double> discountPercentage;
    std::optional<QString> paymentTerms;
    std::optional<QString> defaultPriceListId;
    bool lockPriceList = false;
    std::optional<QString> defaultProjectManagerId;
    std::optional<double> creditLimit;
    bool creditLimitEnabled = false;
    std::optional<QString> creditLimitNotes;
    bool defaultCommissionEnabled = false;
    std::optional<QString> defaultCommissionType;  // a CommissionType JSON value, kept as sent
    std::optional<QString> defaultCommissionRateType;
    std::optional<double> defaultCommissionPercentage;
    std::optional<double> defaultCommissionFixedAmount;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static Account fromJson(const Json& json);

    // The body of the create and update requests. Every nullable key is written, null included, so
    // that a value cleared in the account form is cleared on the backend too; the id, the client count and
    // the time stamps belong to the backend and are never written.
    Json toJson() const;
};

}  // namespace hm
