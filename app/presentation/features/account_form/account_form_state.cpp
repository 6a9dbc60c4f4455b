#include "presentation/features/account_form/account_form_state.h"

#include "core/utils/number_text.h"
#include "data/models/scheduling/geocoding_records.h"
#include "presentation/common/forms/currency_input_formatter.h"
#include "presentation/common/support/ui_text.h"

namespace hm {

namespace {

QString text(const std::optional<QString>& first, const std::optional<QString>& second = std::nullopt) {
    if (first) return *first;
    return second.value_or(QString());
}

std::optional<QString> given(const QString& value) {
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

std::optional<QString> given(const std::optional<QString>& value) {
    return value ? given(*value) : std::nullopt;
}

std::optional<double> number(const QString& value) {
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return parseRealText(trimmed);
}

std::optional<double> money(const QString& value) {
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return CurrencyInputFormatter::parse(trimmed);
}

}  // namespace

AccountFormState AccountFormState::start(const std::optional<Account>& account,
                                         const std::optional<EntityPrefillData>& prefill) {
    AccountFormState s;
    const Account a = account.value_or(Account());
    const EntityPrefillData p = prefill.value_or(EntityPrefillData());
    s.name = account ? a.name : p.name.value_or(QString());
    s.email = text(a.email, p.email);
    s.website = text(a.website, p.website);
    s.taxId = text(a.taxId, p.taxId);
    s.address = text(a.address, p.address);
    s.addressLine2 = text(a.addressLine2, p.addressLine2);
    s.city = text(a.city, p.city);
    s.state = text(a.state, p.state);
    s.zipCode = text(a.zipCode, p.zipCode);
    s.country = text(a.country, p.country);
    s.notes = text(a.notes, p.notes);
    s.creditLimitNotes = text(a.creditLimitNotes);
    if (a.discountPercentage) s.discountPercentage = QString::number(*a.discountPercentage, 'f', 2);
    s.paymentTerms = text(a.paymentTerms);
    if (a.defaultCommissionPercentage) s.commissionPercentage = numberText(*a.defaultCommissionPercentage);
    s.phone = a.phone ? a.phone : p.phone;
    s.cell = a.cell;
    s.fax = a.fax;
    s.locale = a.locale;
    s.typeSlug = a.type;
    s.status = a.status.value_or(QStringLiteral("active"));
    s.poRequired = a.poRequired;
    s.taxExempt = a.taxExempt;
    s.surchargeOverride = a.surchargeOverride;
    s.defaultTaxRateId = a.defaultTaxRateId;
    s.avatarUrl = a.avatarUrl;
    if (a.defaultPriceListId) {
        bool ok = false;
        const qint64 id = a.defaultPriceListId->toLongLong(&ok);
        if (ok) s.defaultPriceListId = id;
    }
    s.lockPriceList = a.lockPriceList;
    s.defaultProjectManagerId = a.defaultProjectManagerId;
    s.creditLimitEnabled = a.creditLimitEnabled;
    s.defaultCommissionEnabled = a.defaultCommissionEnabled;
    if (a.defaultCommissionType) {
        s.defaultCommissionType = *a.defaultCommissionType == u"deductive" ? QStringLiteral("deductive")
                                                                           : QStringLiteral("inclusive");
    }
    if (a.defaultCommissionRateType) {
        const QString& rate = *a.defaultCommissionRateType;
        s.defaultCommissionRateType =
            rate == u"fixed" || rate == u"both" ? rate : QStringLiteral("percentage");
    }
    s.latitude = a.latitude ? a.latitude : p.latitude;
    s.longitude = a.longitude ? a.longitude : p.longitude;
    s.placeId = a.placeId ? a.placeId : p.placeId;
    s.formattedAddress = a.formattedAddress ? a.formattedAddress : p.formattedAddress;
    return s;
}

void AccountFormState::fillMoney(const Account& account, const QString& currencyCode) {
    if (account.creditLimit) creditLimit = CurrencyInputFormatter::format(currencyCode, *account.creditLimit);
    if (account.defaultCommissionFixedAmount)
        commissionFixedAmount =
            CurrencyInputFormatter::format(currencyCode, *account.defaultCommissionFixedAmount);
}

void AccountFormState::applyAddress(const AddressDetails& details) {
    const auto take = [](QString& field, const std::optional<QString>& value) {
        if (value && !value->isEmpty()) field = *value;
    };
    take(address, details.street);
    take(city, details.city);
    take(state, details.state);
    take(zipCode, details.postalCode);
    take(country, details.country);
    if (details.latitude && details.longitude) {
        latitude = details.latitude;
        longitude = details.longitude;
    }
    formattedAddress = details.formattedAddress;
}

void AccountFormState::clearLocation() {
    latitude.reset();
    longitude.reset();
    placeId.reset();
    formattedAddress.reset();
}

AccountFields AccountFormState::fields() const {
    AccountFields f;
    f.name = name.trimmed();
    f.type = typeSlug;
    f.status = status;
    f.email = given(email);
    f.locale = locale;
    f.phone = given(phone);
    f.cell = given(cell);
    f.fax = given(fax);
    f.website = given(website);
    f.taxId = given(taxId);
    f.notes = given(notes);
    f.address = given(address);
    f.addressLine2 = given(addressLine2);
    f.city = given(city);
    f.state = given(state);
    f.zipCode = given(zipCode);
    f.country = given(country);
    f.latitude = latitude;
    f.longitude = longitude;
    f.placeId = placeId;
    f.formattedAddress = formattedAddress;
    f.poRequired = poRequired;
    f.taxExempt = taxExempt;
    f.surchargeOverride = !surchargeOverride   ? QStringLiteral("inherit")
                          : *surchargeOverride ? QStringLiteral("on")
                                               : QStringLiteral("off");
    f.avatarUrl = avatarUrl;
    f.defaultTaxRateId = defaultTaxRateId;
    f.discountPercentage = number(discountPercentage);
    f.accountPaymentTerms = given(paymentTerms);
    if (defaultPriceListId) f.defaultPriceListId = QString::number(*defaultPriceListId);
    f.lockPriceList = lockPriceList;
    f.defaultProjectManagerId = defaultProjectManagerId;
    f.creditLimitEnabled = creditLimitEnabled;
    f.creditLimit = creditLimitEnabled ? money(creditLimit) : std::nullopt;
    f.creditLimitNotes = given(creditLimitNotes);
    f.defaultCommissionEnabled = defaultCommissionEnabled;
    if (defaultCommissionEnabled) {
        f.defaultCommissionType = defaultCommissionType;
        f.defaultCommissionRateType = defaultCommissionRateType;
        f.defaultCommissionPercentage = number(commissionPercentage);
        f.defaultCommissionFixedAmount = money(commissionFixedAmount);
    }
    return f;
}

AccountUpdateSwitches AccountFormState::updateSwitches() const {
    AccountUpdateSwitches s;
    s.sendLocale = true;
    s.clearAvatar = avatarChanged && !avatarUrl;
    s.clearPriceList = !defaultPriceListId;
    s.clearCreditLimit = !creditLimitEnabled;
    s.clearEmptied = true;
    return s;
}

std::optional<QString> accountDiscountError(const QString& text, double ceiling) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const std::optional<double> value = parseRealText(trimmed);
    if (value && *value >= 0 && *value <= ceiling) return std::nullopt;
    return uiTexts().discountRangeError(QString::number(ceiling, 'f', 0));
}

std::optional<QString> accountEmailError(const QString& text) {
    if (text.isEmpty() || text.contains(u'@')) return std::nullopt;
    return uiText(&AppLocalizations::pleaseEnterValidEmail, "Please enter a valid email");
}

}  // namespace hm
