#include "presentation/features/project_form/project_form_values.h"

#include "data/json/enum_table.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"
#include "data/models/project/project_enums.h"
#include "data/models/project/project_extensions.h"
#include "data/models/scheduling/geocoding_records.h"

namespace hm {
namespace {

QString orEmpty(const std::optional<QString>& text) {
    return text.value_or(QString());
}

std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

bool blank(const std::optional<QString>& text) {
    return !text || text->trimmed().isEmpty();
}

}  // namespace

std::optional<QString> impliedJobType(const std::optional<QString>& customTypeName, bool typesChosen,
                                      const QString& otherLabel, const QString& title) {
    if (typesChosen) return customTypeName;
    if (customTypeName && !customTypeName->isEmpty()) return customTypeName;
    if (!title.trimmed().isEmpty()) return otherLabel;
    return std::nullopt;
}

QString contactDisplayName(const Contact& contact) {
    if (!blank(contact.fullName)) return contact.fullName->trimmed();
    QString name = contact.firstName;
    if (contact.lastName) name += QLatin1Char(' ') + *contact.lastName;
    return name.trimmed();
}

ProjectFormValues ProjectFormValues::start(const Project* p, const std::optional<QString>& clientId) {
    ProjectFormValues v;
    v.siteContacts = initialSiteContacts(p);
    if (!p) {
        v.selectedClientId = clientId;
        return v;
    }
    v.title = orEmpty(p->customTitle);
    v.description = orEmpty(p->description);
    v.internalNotes = orEmpty(p->internalNotes);
    v.address = orEmpty(p->address);
    v.addressLine2 = orEmpty(p->addressLine2);
    v.city = orEmpty(p->city);
    v.state = orEmpty(p->state);
    v.zipCode = orEmpty(p->zipCode);
    v.code = orEmpty(p->code);
    v.purchaseOrder = orEmpty(p->purchaseOrder);
    v.geocodedAddressText = p->address;
    v.selectedClientId = p->clientId.isEmpty() ? clientId : std::optional<QString>(p->clientId);
    v.selectedProjectTypes = p->projectTypes;
    v.customTypeName = p->customTypeName;
    v.status = p->status;
    v.priority = p->priority;
    if (p->deadline) v.deadline = p->deadline->toLocal().toQDateTime();
    v.source = p->source;
    v.assignedTo = p->assignedTo;
    v.salespersonId = p->salespersonId;
    v.latitude = p->latitude;
    v.longitude = p->longitude;
    v.placeId = p->placeId;
    v.formattedAddress = p->formattedAddress;
    v.facilityId = p->facilityId;
    v.pricingTierId = p->pricingTierId;
    v.surchargeOverride = p->surchargeOverride;
    v.billToType = p->billToType.isEmpty() ? QStringLiteral("client") : p->billToType;
    return v;
}

QList<SiteContactRow> ProjectFormValues::initialSiteContacts(const Project* p) {
    QList<SiteContactRow> rows;
    if (p && !p->siteContacts.empty()) {
        for (const JsonValue& entry : p->siteContacts) {
            const JsonReader r(entry.get());
            SiteContactRow row;
            row.name = r.optText("name").value_or(QString());
            row.phone = r.optText("phone").value_or(QString());
            row.email = r.optText("email").value_or(QString());
            row.showOnActivity = siteContactShowsOnActivity(entry);
            rows << row;
        }
        return rows;
    }
    if (p && (p->contactName || p->contactPhone)) {
        rows << SiteContactRow{orEmpty(p->contactName), p->contactPhone, QString(), true};
        return rows;
    }
    rows << SiteContactRow{};
    return rows;
}

void ProjectFormValues::addressTextChanged(const QString& text) {
    address = text;
    if (text.trimmed() != orEmpty(geocodedAddressText).trimmed()) {
        latitude.reset();
        longitude.reset();
        placeId.reset();
        formattedAddress.reset();
    }
}

void ProjectFormValues::applyAddressDetails(const AddressDetails& details) {
    geocodedAddressText = details.street ? details.street : std::optional<QString>(address);
    if (details.street) address = *details.street;
    if (details.city) city = *details.city;
    if (details.state) state = *details.state;
    if (details.postalCode) zipCode = *details.postalCode;
    if (details.latitude && details.longitude) {
        latitude = details.latitude;
        longitude = details.longitude;
    }
    formattedAddress = details.formattedAddress;
}

void ProjectFormValues::clearAddressFields(const std::optional<QString>& line2) {
    geocodedAddressText.reset();
    address.clear();
    addressLine2 = orEmpty(line2);
    city.clear();
    state.clear();
    zipCode.clear();
    latitude.reset();
    longitude.reset();
    placeId.reset();
    formattedAddress.reset();
}

std::optional<QString> ProjectFormValues::applyClient(const std::optional<Client>& client, bool editing,
                                                      const std::optional<QString>& openedForAccountId) {
    const bool same = client && selectedClientId && client->id == *selectedClientId;
    selectedClientId = client ? std::optional<QString>(client->id) : std::nullopt;
    selectedClient = client;
    selectedAccount.reset();
    useAccountAddress = false;
    if (!same) {
        billToType = QStringLiteral("client");
        useClientContact = false;
    }
    // A job's lead source is its own once it exists: only a new job takes the client's.
    if (!editing && client && client->source && !client->source->isEmpty()) source = client->source;
    const bool withoutAccount = client && blank(client->accountId);
    if (client && withoutAccount && !blank(client->address) && address.isEmpty()) {
        useClientAddress = true;
        city.clear();
        state.clear();
        zipCode.clear();
        addressLine2 = orEmpty(client->addressLine2);
        latitude.reset();
        longitude.reset();
        placeId.reset();
        formattedAddress.reset();
    } else if (!withoutAccount) {
        useClientAddress = false;
    }
    if (client && !blank(client->accountId)) return client->accountId;
    if (!client && openedForAccountId && !openedForAccountId->isEmpty()) return openedForAccountId;
    return std::nullopt;
}

void ProjectFormValues::applyLoadedAccount(const Account& account, bool editing) {
    selectedAccount = account;
    if (editing) return;
    billToType = QStringLiteral("account");
    if (!blank(account.defaultProjectManagerId)) assignedTo = account.defaultProjectManagerId;
}

void ProjectFormValues::applyChosenAccount(const Account& account, bool editing) {
    selectedClientId.reset();
    selectedClient.reset();
    useClientAddress = false;
    useClientContact = false;
    applyLoadedAccount(account, editing);
}

void ProjectFormValues::applyDefaultAssignedUser(const std::optional<QString>& userId) {
    if (!userId || userId->isEmpty()) return;
    if (!salespersonId) salespersonId = userId;
    if (!assignedTo) assignedTo = userId;
}

void ProjectFormValues::applyDefaultDeadline(std::optional<qint64> days, const QDateTime& now, bool force) {
    if (defaultDeadlineApplied && !force) return;
    defaultDeadlineApplied = true;
    deadline = days ? std::optional<QDateTime>(now.addDays(*days)) : std::nullopt;
}

bool ProjectFormValues::addSiteContact() {
    if (siteContacts.size() >= kMaxSiteContacts) return false;
    siteContacts << SiteContactRow{};
    return true;
}

bool ProjectFormValues::removeSiteContact(int index) {
    if (siteContacts.size() < 2 || index < 0 || index >= siteContacts.size()) return false;
    siteContacts.removeAt(index);
    return true;
}

void ProjectFormValues::toggleUseClientContact(bool value) {
    if (!selectedClient) return;
    const QString name = selectedClient->name.trimmed();
    const auto matches = [&](const SiteContactRow& row) {
        return row.name.trimmed().toLower() == name.toLower();
    };
    useClientContact = value;
    int match = -1;
    for (int i = 0; i < siteContacts.size(); ++i)
        if (matches(siteContacts[i])) {
            match = i;
            break;
        }
    if (value) {
        if (match >= 0) return;
        const std::optional<QString> phone =
            !blank(selectedClient->phone) ? selectedClient->phone : selectedClient->cell;
        const SiteContactRow filled{name, phone, orEmpty(selectedClient->email), true};
        for (SiteContactRow& row : siteContacts)
            if (row.name.trimmed().isEmpty()) {
                row = filled;
                return;
            }
        if (siteContacts.size() < kMaxSiteContacts) siteContacts << filled;
        return;
    }
    if (match < 0) return;
    if (siteContacts.size() >= 2)
        siteContacts.removeAt(match);
    else
        siteContacts[match] = SiteContactRow{};
}

void ProjectFormValues::addAccountContacts(const QList<Contact>& contacts) {
    if (contacts.isEmpty()) return;
    if (siteContacts.size() == 1 && siteContacts[0].name.trimmed().isEmpty() &&
        orEmpty(siteContacts[0].phone).trimmed().isEmpty())
        siteContacts.clear();
    for (const Contact& contact : contacts) {
        if (siteContacts.size() >= kMaxSiteContacts) break;
        const QString name = contactDisplayName(contact);
        bool taken = false;
        for (const SiteContactRow& row : siteContacts)
            taken = taken || row.name.trimmed().compare(name, Qt::CaseInsensitive) == 0;
        if (taken) continue;
        siteContacts << SiteContactRow{name, !blank(contact.phone) ? contact.phone : contact.cell,
                                       orEmpty(contact.email), true};
    }
}

Json ProjectFormValues::collectSiteContacts() const {
    Json list = Json::array();
    for (const SiteContactRow& row : siteContacts) {
        const QString name = row.name.trimmed();
        const QString phone = orEmpty(row.phone).trimmed();
        const QString email = row.email.trimmed();
        if (name.isEmpty() && phone.isEmpty() && email.isEmpty()) continue;
        Json entry{
            {"name", name.toStdString()}, {"phone", phone.toStdString()}, {"email", email.toStdString()}};
        if (!row.showOnActivity) entry["show_on_activity"] = false;
        list.push_back(std::move(entry));
    }
    return list;
}

std::optional<QString> ProjectFormValues::knownAccountId() const {
    if (selectedAccount) return selectedAccount->id;
    if (selectedClient && !blank(selectedClient->accountId)) return selectedClient->accountId;
    return std::nullopt;
}

void ProjectFormValues::fillAddress(ProjectFields& f) const {
    const auto setPlace = [&f](const auto& source) {
        f.address = source.address;
        f.city = source.city;
        f.state = source.state;
        f.zipCode = source.zipCode;
        f.latitude = source.latitude;
        f.longitude = source.longitude;
        f.placeId = source.placeId;
        f.formattedAddress = source.formattedAddress;
    };
    f.addressLine2 = trimmedOrNone(addressLine2);
    if (useClientAddress && selectedClient) {
        setPlace(*selectedClient);
    } else if (useAccountAddress && selectedAccount) {
        setPlace(*selectedAccount);
    } else {
        f.address = trimmedOrNone(address);
        f.city = trimmedOrNone(city);
        f.state = trimmedOrNone(state);
        f.zipCode = trimmedOrNone(zipCode);
        f.latitude = latitude;
        f.longitude = longitude;
        f.placeId = placeId;
        f.formattedAddress = formattedAddress;
    }
}

void ProjectFormValues::fillShared(ProjectFields& f) const {
    for (const ProjectType& type : selectedProjectTypes) f.projectTypeIds << type.id;
    f.priority = enumJsonText(priority);
    if (deadline) f.deadline = deadline->date();
    f.source = source;
    f.assignedTo = assignedTo;
    f.salespersonId = salespersonId;
    f.facilityId = facilityId;
    fillAddress(f);
    f.siteContacts = collectSiteContacts();
    const bool accountKnown = selectedAccount.has_value();
    if (!selectedClientId && accountKnown) f.accountId = selectedAccount->id;
    if (accountKnown) f.billToType = billToType;
    if (accountKnown && billToType == u"account") f.billToAccountId = selectedAccount->id;
    f.pricingTierId = pricingTierId;
    f.surchargeOverride = !surchargeOverride   ? QStringLiteral("inherit")
                          : *surchargeOverride ? QStringLiteral("on")
                                               : QStringLiteral("off");
}

ProjectFields ProjectFormValues::createFields(const QString& otherLabel) const {
    ProjectFields f;
    f.clientId = selectedClientId;
    f.title = trimmedOrNone(title);
    f.customTypeName = impliedJobType(customTypeName, !selectedProjectTypes.empty(), otherLabel, title);
    f.description = trimmedOrNone(description);
    f.internalNotes = trimmedOrNone(internalNotes);
    f.purchaseOrder = trimmedOrNone(purchaseOrder);
    fillShared(f);
    return f;
}

ProjectFields ProjectFormValues::updateFields(const Project& edited, const QString& otherLabel) const {
    ProjectFields f;
    f.clientId = selectedClientId.value_or(QString());
    f.title = title.trimmed();
    f.customTypeName = impliedJobType(customTypeName, !selectedProjectTypes.empty(), otherLabel, title);
    if (!f.customTypeName && edited.customTypeName) f.customTypeName = QString();
    // An emptied text is sent empty so the stored one is cleared, not kept.
    f.description = description.trimmed();
    f.internalNotes = internalNotes.trimmed();
    f.purchaseOrder = purchaseOrder.trimmed();
    f.code = code.trimmed();
    f.status = enumJsonText(status);
    fillShared(f);
    f.addressLine2 = f.addressLine2.value_or(QString());
    f.clearAddressGeo = !f.formattedAddress.has_value();
    f.clearPricingTier = !pricingTierId.has_value();
    return f;
}

}  // namespace hm
