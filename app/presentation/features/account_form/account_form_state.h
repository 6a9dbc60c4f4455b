#pragma once

#include <QString>
#include <optional>

#include "data/datasources/crm_datasource.h"
#include "data/models/crm/account.h"
#include "data/models/crm/entity_prefill_data.h"

namespace hm {

struct AddressDetails;

// Everything the account form edits, as typed. Texts are kept untrimmed; fields() turns them into the
// values the save sends (trimmed, empty as none).
struct AccountFormState {
    QString name, email, website, taxId, notes;
    QString address, addressLine2, city, state, zipCode, country;
    QString creditLimit, creditLimitNotes, discountPercentage, paymentTerms;
    QString commissionPercentage, commissionFixedAmount;
    std::optional<QString> phone, cell, fax, locale, typeSlug;
    QString status = QStringLiteral("active");
    bool poRequired = false;
    bool taxExempt = false;
    std::optional<bool> surchargeOverride;
    std::optional<QString> defaultTaxRateId;
    std::optional<QString> avatarUrl;
    bool avatarChanged = false;
    std::optional<qint64> defaultPriceListId;
    bool lockPriceList = false;
    std::optional<QString> defaultProjectManagerId;
    bool creditLimitEnabled = false;
    bool createClient = false;
    bool defaultCommissionEnabled = false;
    std::optional<QString> defaultCommissionType;      // "inclusive" or "deductive"
    std::optional<QString> defaultCommissionRateType;  // "percentage", "fixed" or "both"
    std::optional<double> latitude, longitude;
    std::optional<QString> placeId, formattedAddress;

    // Each value from the account, else from the prefill, else empty.
    static AccountFormState start(const std::optional<Account>& account,
                                  const std::optional<EntityPrefillData>& prefill);
    // The money texts of an edited account, written in the currency's format (once, at the first build).
    void fillMoney(const Account& account, const QString& currencyCode);
    // A picked address suggestion: its non-empty parts replace the typed ones, its coordinates replace the
    // old ones only when it has both; the place id stays.
    void applyAddress(const AddressDetails& details);
    void clearLocation();

    AccountFields fields() const;
    // The update's switches: the locale always travels, and every emptied text or location is sent as
    // null so that it is cleared.
    AccountUpdateSwitches updateSwitches() const;
};

// The discount check of the save: empty is fine; anything else must be a number from 0 to the ceiling.
std::optional<QString> accountDiscountError(const QString& text, double ceiling);
// Empty is fine; a text without "@" is not an e-mail.
std::optional<QString> accountEmailError(const QString& text);

}  // namespace hm
