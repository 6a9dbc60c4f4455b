#pragma once

#include <QString>
#include <optional>

#include "core/time/date_time.h"
#include "data/json/json_fwd.h"

namespace hm {

// One address of a client (or another owner named by addressableType/addressableId). `type` is free
// text; the kinds in use are "primary", "billing", "shipping", "job_site" and "other".
struct Address {
    QString id;
    QString companyId;
    QString addressableType;
    QString addressableId;
    QString type = QStringLiteral("primary");
    std::optional<QString> label;
    QString addressLine1;
    std::optional<QString> addressLine2;
    QString city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;
    std::optional<QString> contactEmail;
    bool isPrimary = false;
    bool isBilling = false;
    std::optional<double> latitude;  // numbers sent as text are taken; unreadable values are absent
    std::optional<double> longitude;
    std::optional<QString> notes;
    std::optional<QString> accessInstructions;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<QString> formattedAddress;
    std::optional<QString> typeLabel;

    static Address fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const Address&) const = default;

    // The one-line text of the lists: the geocoder's line when there is one, else the parts joined by
    // ", " (city always, even empty; the country only when it is not "US").
    QString displayAddress() const;
};

}  // namespace hm
