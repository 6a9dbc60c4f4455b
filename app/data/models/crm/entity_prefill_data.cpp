#include "data/models/crm/entity_prefill_data.h"

#include "data/models/crm/account.h"
#include "data/models/crm/client.h"
#include "data/models/team_member.h"

namespace hm {

EntityPrefillData EntityPrefillData::fromClient(const Client& client) {
    EntityPrefillData p;
    p.name = client.name;
    p.email = client.email;
    p.phone = client.phone;
    p.phone2 = client.phone2;
    p.cell = client.cell;
    p.notes = client.notes;
    p.address = client.address;
    p.addressLine2 = client.addressLine2;
    p.city = client.city;
    p.state = client.state;
    p.zipCode = client.zipCode;
    p.country = client.country;
    p.latitude = client.latitude;
    p.longitude = client.longitude;
    p.placeId = client.placeId;
    p.formattedAddress = client.formattedAddress;
    return p;
}

EntityPrefillData EntityPrefillData::fromAccount(const Account& account) {
    EntityPrefillData p;
    p.name = account.name;
    p.email = account.email;
    p.phone = account.phone;
    p.website = account.website;
    p.taxId = account.taxId;
    p.notes = account.notes;
    p.address = account.address;
    p.addressLine2 = account.addressLine2;
    p.city = account.city;
    p.state = account.state;
    p.zipCode = account.zipCode;
    p.country = account.country;
    p.latitude = account.latitude;
    p.longitude = account.longitude;
    p.placeId = account.placeId;
    p.formattedAddress = account.formattedAddress;
    return p;
}

EntityPrefillData EntityPrefillData::fromTeamMember(const TeamMember& member) {
    EntityPrefillData p;
    if (!member.user) return p;
    p.name = member.user->name;
    p.email = member.user->email;
    p.phone = member.user->phone;
    return p;
}

}  // namespace hm
