#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// A person of a client, a bill-to account or a supplier; whichever of the three owner ids is set names
// the owner.
struct Contact {
    QString id;
    std::optional<QString> clientId;
    std::optional<QString> accountId;
    std::optional<QString> supplierId;
    QString companyId;
    QString firstName;
    std::optional<QString> lastName;
    std::optional<QString> title;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> phone2;
    std::optional<QString> cell;
    QString contactType = QStringLiteral("primary");
    bool isPrimary = false;
    bool receiveQuotes = true;
    bool receiveInvoices = true;
    bool receiveUpdates = true;
    std::optional<QString> notes;
    std::optional<QString> externalId;
    std::optional<DateTime> importedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<QString> fullName;
    std::optional<QString> contactTypeLabel;

    static Contact fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Contact&) const = default;

    // Whether the contact lists show a phone line: phone, cell or second phone holds at least one
    // character (blanks count).
    bool hasPhone() const;
    bool hasEmail() const;
    // The backend's full name whenever it sent one (even empty), else first and last name trimmed.
    QString displayName() const;
};

}  // namespace hm
