#pragma once

#include <QString>
#include <optional>

#include "core/network/json_value.h"

namespace hm {

// The fields of a contact person of a client or an account, as their forms send them.
struct ContactFields {
    QString firstName;
    std::optional<QString> lastName;
    std::optional<QString> title;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> notes;
    bool receiveQuotes = false;
    bool receiveInvoices = false;
    // An edit sends the optional texts as null when emptied, so that emptying a field clears it.
    bool clearEmptied = false;

    // "first_name", the optional texts when given (null when not given and `clearEmptied`), both flags
    // always, then "notes".
    Json toBody() const;
};

}  // namespace hm
