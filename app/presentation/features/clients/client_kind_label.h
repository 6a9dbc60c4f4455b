#pragma once

#include <QString>
#include <optional>

namespace hm {

class AppLocalizations;
struct Client;

// What cards, rows and the detail page print as a client's kind.
struct ClientKindLabel {
    // Nothing for individuals; for a business its own type text when it has one (it wins over the
    // chosen business type), else the business type's label, else "Business".
    static std::optional<QString> businessKind(const Client& client, const AppLocalizations& texts);
    // "Business · Builder or GC" for a business with a type, otherwise "Business" or "Individual".
    static QString kindLabel(const Client& client, const AppLocalizations& texts);
};

}  // namespace hm
