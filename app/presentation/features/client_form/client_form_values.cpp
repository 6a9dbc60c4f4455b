#include "presentation/features/client_form/client_form_values.h"

#include <QLocale>

#include "data/models/crm/entity_prefill_data.h"
#include "presentation/features/clients/client_source.h"

namespace hm {
namespace {

QString textOf(const std::optional<QString>& clientValue, const std::optional<QString>& prefillValue = {}) {
    if (clientValue) return *clientValue;
    return prefillValue.value_or(QString());
}

}  // namespace

std::optional<qint64> ClientFormValues::wholeNumber(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    bool ok = false;
    const qint64 number = text->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

QString ClientFormValues::shortestDecimal(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
}

ClientFormValues ClientFormValues::start(const Client* client, const EntityPrefillData* prefill,
                                         const std::optional<QString>& routeAccountId,
                                         const std::optional<QString>& routeAccountName) {
    static const EntityPrefillData none;
    static const Client noClient;
    const EntityPrefillData& p = prefill ? *prefill : none;
    // Without a client every client value is absent, so the prefill's value applies.
    const Client& c = client ? *client : noClient;
    const bool editing = client != nullptr;
    ClientFormValues v;
    v.name = editing ? c.name : p.name.value_or(QString());
    v.accountName = textOf(c.accountName);
    v.accountId = c.accountId ? c.accountId : routeAccountId;
    if (v.accountId && v.accountName.isEmpty() && routeAccountName) v.accountName = *routeAccountName;
    v.email = textOf(c.email, p.email);
    v.phone = c.phone ? c.phone : p.phone;
    v.cell = c.cell ? c.cell : p.cell;
    v.locale = c.locale;
    v.address = textOf(c.address, p.address);
    v.addressLine2 = textOf(c.addressLine2, p.addressLine2);
    v.city = textOf(c.city, p.city);
    v.state = textOf(c.state, p.state);
    v.zipCode = textOf(c.zipCode, p.zipCode);
    v.country = textOf(c.country, p.country);
    v.notes = textOf(c.notes, p.notes);
    if (editing) {
        v.type = c.type;
        v.dealerType = c.dealerType;
        v.dealerTypeCustom = c.dealerTypeCustom;
        // A stored source the form does not know stays as it is: the save sends none.
        if (const std::optional<ClientSource> source = clientSourceFromApi(c.source))
            v.source = apiValue(*source);
        v.tags = c.tags;
        v.priceListId = wholeNumber(c.priceListId);
        v.defaultPricingTierId = c.defaultPricingTierId;
        if (c.discountPercentage) v.discount = QString::number(*c.discountPercentage, 'f', 2);
    }
    v.latitude = c.latitude ? c.latitude : p.latitude;
    v.longitude = c.longitude ? c.longitude : p.longitude;
    v.placeId = c.placeId ? c.placeId : p.placeId;
    v.formattedAddress = c.formattedAddress ? c.formattedAddress : p.formattedAddress;
    v.poRequired = c.poRequired;
    v.taxExempt = c.taxExempt;
    v.surchargeOverride = c.surchargeOverride;
    v.creditLimitEnabled = c.creditLimitEnabled;
    v.creditLimitNotes = textOf(c.creditLimitNotes);
    v.commissionEnabled = c.commissionEnabled;
    if (c.commissionType) v.commissionType = enumJsonText(*c.commissionType);
    if (c.commissionRateType) v.commissionRateType = enumJsonText(*c.commissionRateType);
    if (c.commissionPercentage) v.commissionPercentage = shortestDecimal(*c.commissionPercentage);
    if (c.commissionFixedAmount) v.commissionFixedAmount = shortestDecimal(*c.commissionFixedAmount);
    v.commissionVisibleToCustomer = c.commissionVisibleToCustomer;
    v.commissionNotes = textOf(c.commissionNotes);
    v.avatarUrl = c.avatarUrl;
    return v;
}

}  // namespace hm
