#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "data/models/crm/client.h"

namespace hm {

struct EntityPrefillData;

// Every value of the client form as the user left it: texts as typed (untrimmed), choices as chosen. The
// screen reads its fields into this record before a save and writes it back after an import.
struct ClientFormValues {
    QString name;
    QString accountName;
    std::optional<QString> accountId;
    bool createAccount = false;
    QString email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> locale;
    QString address;
    QString addressLine2;
    QString city;
    QString state;
    QString zipCode;
    QString country;
    QString notes;
    ClientType type = ClientType::customer;
    std::optional<DealerType> dealerType;
    std::optional<QString> dealerTypeCustom;
    std::optional<QString> source;  // the source's backend value
    QStringList tags;
    std::optional<qint64> priceListId;
    std::optional<QString> defaultPricingTierId;
    QString discount;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    bool poRequired = false;
    bool taxExempt = false;
    std::optional<bool> surchargeOverride;  // none: the company's setting
    bool creditLimitEnabled = false;
    QString creditLimit;
    QString creditLimitNotes;
    bool commissionEnabled = false;
    std::optional<QString> commissionType;      // "inclusive" or "deductive"
    std::optional<QString> commissionRateType;  // "percentage", "fixed" or "both"
    QString commissionPercentage;
    QString commissionFixedAmount;
    bool commissionVisibleToCustomer = false;
    QString commissionNotes;
    std::optional<QString> avatarUrl;
    bool avatarChosenByHand = false;
    std::optional<QString> linkedQbCustomerId;

    // The starting values: the edited client's, else the prefill's, else the route's account. The credit
    // limit text is filled later, once the user's currency is known.
    static ClientFormValues start(const Client* client, const EntityPrefillData* prefill,
                                  const std::optional<QString>& routeAccountId,
                                  const std::optional<QString>& routeAccountName);
    // A price list id read as a whole number: none when absent or not one.
    static std::optional<qint64> wholeNumber(const std::optional<QString>& text);
    // The shortest decimal text of a number, always with a decimal point (10 gives "10.0").
    static QString shortestDecimal(double value);
};

}  // namespace hm
