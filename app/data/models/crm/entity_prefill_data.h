#pragma once

#include <QString>
#include <optional>

namespace hm {

struct Account;
struct Client;
struct TeamMember;

// The initial contents of a create form (client, account or supplier) taken from an existing record of
// another kind. Each field is copied one to one from the source; a field the source lacks starts empty.
// Never sent to the backend.
struct EntityPrefillData {
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> phone2;
    std::optional<QString> cell;
    std::optional<QString> website;
    std::optional<QString> taxId;
    std::optional<QString> notes;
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

    static EntityPrefillData fromClient(const Client& client);
    static EntityPrefillData fromAccount(const Account& account);
    // Only the member's nested user is taken: its name, e-mail and phone.
    static EntityPrefillData fromTeamMember(const TeamMember& member);
    // The supplier's WhatsApp number fills the cell and its postal code the zip code; its one-line
    // address and other fields are not taken.
    template <typename Supplier>
    static EntityPrefillData fromSupplier(const Supplier& supplier) {
        EntityPrefillData p;
        p.name = supplier.name;
        p.email = supplier.email;
        p.phone = supplier.phone;
        p.cell = supplier.whatsapp;
        p.website = supplier.website;
        p.taxId = supplier.taxId;
        p.notes = supplier.notes;
        p.address = supplier.address;
        p.city = supplier.city;
        p.state = supplier.state;
        p.zipCode = supplier.postalCode;
        p.country = supplier.country;
        return p;
    }
};

}  // namespace hm
