#include "presentation/features/client_form/client_save_request.h"

#include "presentation/common/forms/currency_input_formatter.h"

namespace hm {
namespace {

std::optional<QString> trimmedText(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

std::optional<QString> trimmedText(const std::optional<QString>& text) {
    return text ? trimmedText(*text) : std::nullopt;
}

std::optional<double> numberOf(const QString& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

bool had(const std::optional<QString>& stored) {
    return stored && !stored->trimmed().isEmpty();
}

template <class T>
bool had(const std::optional<T>& stored) {
    return stored.has_value();
}

}  // namespace

ClientSaveRequest ClientSaveRequest::build(const ClientFormValues& v, const Client* editing) {
    ClientSaveRequest request;
    ClientFields& f = request.fields;
    ClientUpdateSwitches& s = request.switches;
    const bool business = v.type == ClientType::dealer;
    f.name = v.name.trimmed();
    f.type = enumJsonText(v.type);
    if (business && v.dealerType) f.dealerType = enumJsonText(*v.dealerType);
    // The custom wording stays whatever the type: a save must never erase what the backend holds.
    f.dealerTypeCustom = trimmedText(v.dealerTypeCustom);
    f.accountId = v.accountId;
    f.accountName = trimmedText(v.accountName);
    f.locale = v.locale;
    f.email = trimmedText(v.email);
    f.phone = trimmedText(v.phone);
    f.cell = trimmedText(v.cell);
    f.address = trimmedText(v.address);
    f.addressLine2 = trimmedText(v.addressLine2);
    f.city = trimmedText(v.city);
    f.state = trimmedText(v.state);
    f.zipCode = trimmedText(v.zipCode);
    f.country = trimmedText(v.country);
    f.notes = trimmedText(v.notes);
    f.source = v.source;
    if (!v.tags.isEmpty()) f.tags = v.tags;
    f.latitude = v.latitude;
    f.longitude = v.longitude;
    f.placeId = v.placeId;
    f.formattedAddress = v.formattedAddress;
    if (v.priceListId) f.priceListId = QString::number(*v.priceListId);
    f.defaultPricingTierId = v.defaultPricingTierId;
    f.discountPercentage = numberOf(v.discount);
    f.poRequired = v.poRequired;
    f.taxExempt = v.taxExempt;
    f.surchargeOverride = !v.surchargeOverride   ? QStringLiteral("inherit")
                          : *v.surchargeOverride ? QStringLiteral("on")
                                                 : QStringLiteral("off");
    if (v.creditLimitEnabled && !v.creditLimit.trimmed().isEmpty())
        f.creditLimit = CurrencyInputFormatter::parse(v.creditLimit);
    f.creditLimitEnabled = v.creditLimitEnabled;
    f.creditLimitNotes = trimmedText(v.creditLimitNotes);
    f.avatarUrl = v.avatarUrl;
    f.commissionEnabled = v.commissionEnabled;
    if (v.commissionEnabled) {
        f.commissionType = v.commissionType;
        f.commissionRateType = v.commissionRateType;
    }
    f.commissionPercentage = numberOf(v.commissionPercentage);
    f.commissionFixedAmount = numberOf(v.commissionFixedAmount);
    f.commissionVisibleToCustomer = v.commissionVisibleToCustomer;
    f.commissionNotes = trimmedText(v.commissionNotes);

    if (!editing) {
        request.createAccount = v.createAccount;
        return request;
    }
    s.clearAccount = !v.accountId && v.accountName.trimmed().isEmpty();
    s.clearAvatar = v.avatarChosenByHand && !v.avatarUrl;
    s.clearPricingTier = !v.defaultPricingTierId;
    s.sendLocale = true;
    const Client& c = *editing;
    const auto clearIf = [&s](bool stored, const auto& now, const char* key) {
        if (stored && !now) s.nullKeys.append(QString::fromLatin1(key));
    };
    clearIf(had(c.email), f.email, "email");
    clearIf(had(c.phone), f.phone, "phone");
    clearIf(had(c.cell), f.cell, "cell");
    clearIf(had(c.address), f.address, "address");
    clearIf(had(c.addressLine2), f.addressLine2, "address_line_2");
    clearIf(had(c.city), f.city, "city");
    clearIf(had(c.state), f.state, "state");
    clearIf(had(c.zipCode), f.zipCode, "zip_code");
    clearIf(had(c.country), f.country, "country");
    clearIf(had(c.notes), f.notes, "notes");
    clearIf(had(c.latitude), f.latitude, "latitude");
    clearIf(had(c.longitude), f.longitude, "longitude");
    clearIf(had(c.placeId), f.placeId, "place_id");
    clearIf(had(c.formattedAddress), f.formattedAddress, "formatted_address");
    clearIf(had(c.discountPercentage), f.discountPercentage, "discount_percentage");
    if (v.creditLimitEnabled) clearIf(had(c.creditLimit), f.creditLimit, "credit_limit");
    clearIf(had(c.creditLimitNotes), f.creditLimitNotes, "credit_limit_notes");
    clearIf(had(c.commissionPercentage), f.commissionPercentage, "commission_percentage");
    clearIf(had(c.commissionFixedAmount), f.commissionFixedAmount, "commission_fixed_amount");
    clearIf(had(c.commissionNotes), f.commissionNotes, "commission_notes");
    if (!c.tags.isEmpty() && v.tags.isEmpty()) f.tags = QStringList();
    return request;
}

}  // namespace hm
