// The account, account type and account contact operations of CrmDataSource.
#include "core/config/api_constants.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/crm_datasource.h"
#include "data/models/crm/account.h"
#include "data/models/crm/account_grouping.h"
#include "data/models/crm/account_type_item.h"
#include "data/models/crm/contact.h"

namespace hm {

namespace {

using Env = ResponseEnvelope;

// The project manager id travels as a number; an id that is no decimal integer travels as null.
std::optional<qint64> managerId(const std::optional<QString>& id) {
    if (!id) return std::nullopt;
    bool ok = false;
    const qint64 value = id->toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

void addAddress(BodyBuilder& body, const AccountFields& f) {
    body.opt("address", f.address)
        .opt("address_line_2", f.addressLine2)
        .opt("city", f.city)
        .opt("state", f.state)
        .opt("zip_code", f.zipCode)
        .opt("country", f.country)
        .opt("latitude", f.latitude)
        .opt("longitude", f.longitude)
        .opt("place_id", f.placeId)
        .opt("formatted_address", f.formattedAddress);
}

// The same keys, each null when not given: the location the form cleared is cleared on the backend.
void addAddressOrNull(BodyBuilder& body, const AccountFields& f) {
    body.always("address", f.address)
        .always("address_line_2", f.addressLine2)
        .always("city", f.city)
        .always("state", f.state)
        .always("zip_code", f.zipCode)
        .always("country", f.country)
        .always("latitude", f.latitude)
        .always("longitude", f.longitude)
        .always("place_id", f.placeId)
        .always("formatted_address", f.formattedAddress);
}

void addAccountCommission(BodyBuilder& body, const AccountFields& f) {
    body.set("default_commission_enabled", f.defaultCommissionEnabled)
        .opt("default_commission_type", f.defaultCommissionType)
        .opt("default_commission_rate_type", f.defaultCommissionRateType)
        .opt("default_commission_percentage", f.defaultCommissionPercentage)
        .opt("default_commission_fixed_amount", f.defaultCommissionFixedAmount);
}

Account readAccount(const HttpResponse& response) {
    return Account::fromJson(Env::keyed(response.data, "account"));
}

Contact readContact(const HttpResponse& response) {
    return Contact::fromJson(Env::keyed(response.data, "contact"));
}

}  // namespace

QCoro::Task<QList<Account>> CrmDataSource::getAccounts() const {
    const QueryParameters query = QueryBuilder().add(QStringLiteral("all"), true);
    const QString path = QStringLiteral("/accounts");
    const HttpResponse response = co_await get(path, query);
    co_return convertAll<Account>(Env::rows(response.data));
}

QCoro::Task<Account> CrmDataSource::getAccount(QString id) const {
    const QString path = ApiConstants::accountById(id);
    const HttpResponse response = co_await get(path);
    co_return readAccount(response);
}

QCoro::Task<Account> CrmDataSource::createAccount(AccountFields f, bool createClient) const {
    BodyBuilder body;
    body.set("name", f.name)
        .opt("type", f.type)
        .opt("status", f.status)
        .opt("email", f.email)
        .opt("locale", f.locale)
        .opt("phone", f.phone)
        .opt("cell", f.cell)
        .always("fax", f.fax)
        .opt("website", f.website)
        .opt("tax_id", f.taxId)
        .opt("notes", f.notes);
    addAddress(body, f);
    body.set("po_required", f.poRequired).set("tax_exempt", f.taxExempt);
    addSurchargeOverride(body, f.surchargeOverride);
    body.opt("avatar_url", f.avatarUrl)
        .always("default_tax_rate_id", f.defaultTaxRateId)
        .always("discount_percentage", f.discountPercentage)
        .always("payment_terms", f.accountPaymentTerms)
        .opt("default_price_list_id", f.defaultPriceListId)
        .set("lock_price_list", f.lockPriceList)
        .always("default_project_manager_id", managerId(f.defaultProjectManagerId))
        .set("credit_limit_enabled", f.creditLimitEnabled)
        .opt("credit_limit", f.creditLimit)
        .opt("credit_limit_notes", f.creditLimitNotes)
        .flagIfSet("create_client", createClient);
    addAccountCommission(body, f);
    const QString path = QStringLiteral("/accounts");
    const HttpResponse response = co_await post(path, body.build());
    co_return readAccount(response);
}

QCoro::Task<Account> CrmDataSource::updateAccount(QString id, AccountFields f,
                                                  AccountUpdateSwitches s) const {
    BodyBuilder body;
    const auto text = [&body, &s](std::string_view key, const std::optional<QString>& value) {
        if (s.clearEmptied)
            body.always(key, value);
        else
            body.opt(key, value);
    };
    body.set("name", f.name);
    text("type", f.type);
    body.opt("status", f.status);
    text("email", f.email);
    if (f.locale || s.sendLocale) body.always("locale", f.locale);
    text("phone", f.phone);
    text("cell", f.cell);
    body.always("fax", f.fax);
    text("website", f.website);
    text("tax_id", f.taxId);
    text("notes", f.notes);
    if (f.avatarUrl || s.clearAvatar) body.always("avatar_url", f.avatarUrl);
    if (s.clearEmptied)
        addAddressOrNull(body, f);
    else
        addAddress(body, f);
    body.set("po_required", f.poRequired).set("tax_exempt", f.taxExempt);
    addSurchargeOverride(body, f.surchargeOverride);
    body.always("default_tax_rate_id", f.defaultTaxRateId)
        .always("discount_percentage", f.discountPercentage)
        .always("payment_terms", f.accountPaymentTerms);
    if (f.defaultPriceListId || s.clearPriceList) body.always("default_price_list_id", f.defaultPriceListId);
    body.set("lock_price_list", f.lockPriceList)
        .always("default_project_manager_id", managerId(f.defaultProjectManagerId))
        .set("credit_limit_enabled", f.creditLimitEnabled);
    if (f.creditLimit || s.clearCreditLimit) body.always("credit_limit", f.creditLimit);
    text("credit_limit_notes", f.creditLimitNotes);
    addAccountCommission(body, f);
    const QString path = ApiConstants::accountById(id);
    const HttpResponse response = co_await put(path, body.build());
    co_return readAccount(response);
}

QCoro::Task<void> CrmDataSource::deleteAccount(QString id) const {
    const QString path = ApiConstants::accountById(id);
    co_await del(path);
}

QCoro::Task<QList<AccountTypeItem>> CrmDataSource::getAccountTypes() const {
    const QString path = QStringLiteral("/account-types");
    const HttpResponse response = co_await get(path);
    co_return convertAll<AccountTypeItem>(Env::rows(response.data));
}

QCoro::Task<AccountTypeItem> CrmDataSource::createAccountType(QString name) const {
    const QString path = QStringLiteral("/account-types");
    const HttpResponse response = co_await post(path, BodyBuilder().set("name", name).build());
    co_return AccountTypeItem::fromJson(Env::data(response.data));
}

QCoro::Task<AccountTypeItem> CrmDataSource::updateAccountType(QString id, std::optional<QString> name,
                                                              std::optional<bool> isActive) const {
    const QString path = ApiConstants::accountTypeById(id);
    const Json body = BodyBuilder().opt("name", name).opt("is_active", isActive);
    const HttpResponse response = co_await put(path, body);
    co_return AccountTypeItem::fromJson(Env::data(response.data));
}

QCoro::Task<void> CrmDataSource::deleteAccountType(QString id) const {
    const QString path = ApiConstants::accountTypeById(id);
    co_await del(path);
}

QCoro::Task<QList<Contact>> CrmDataSource::getAccountContacts(QString accountId) const {
    const QString path = ApiConstants::accountContacts(accountId);
    const HttpResponse response = co_await get(path);
    const Json record = Env::dataOrBody(response.data);
    co_return convertAll<Contact>(Env::list(Env::find(record, "contacts")));
}

QCoro::Task<Contact> CrmDataSource::createAccountContact(QString accountId, ContactFields fields) const {
    const QString path = ApiConstants::accountContacts(accountId);
    const HttpResponse response = co_await post(path, fields.toBody());
    co_return readContact(response);
}

QCoro::Task<Contact> CrmDataSource::updateAccountContact(QString accountId, QString contactId,
                                                         ContactFields fields) const {
    const QString path = ApiConstants::accountContactById(accountId, contactId);
    const HttpResponse response = co_await put(path, fields.toBody());
    co_return readContact(response);
}

QCoro::Task<void> CrmDataSource::deleteAccountContact(QString accountId, QString contactId) const {
    const QString path = ApiConstants::accountContactById(accountId, contactId);
    co_await del(path);
}

QCoro::Task<AccountGroupingResult> CrmDataSource::getAccountGroupingSuggestions() const {
    const QString path = QStringLiteral("/accounts/grouping-suggestions");
    const HttpResponse response = co_await get(path);
    co_return AccountGroupingResult::fromJson(Env::data(response.data));
}

QCoro::Task<qint64> CrmDataSource::groupClientsIntoAccount(QStringList clientIds,
                                                           std::optional<QString> accountId,
                                                           std::optional<QString> name,
                                                           std::optional<QString> type) const {
    const Json body = BodyBuilder()
                          .set("client_ids", clientIds)
                          .opt("account_id", accountId)
                          .opt("name", name)
                          .opt("type", type);
    const QString path = QStringLiteral("/accounts/group-clients");
    const HttpResponse response = co_await post(path, body);
    const Json data = Env::map(Env::find(Env::body(response.data), "data"));
    co_return Env::count(data, "linked", clientIds.size());
}

}  // namespace hm
