#pragma once

#include <QString>
#include <string_view>

namespace hm {

class AppLocalizations;

// The titles and labels of the built-in team permissions name their texts by getter; this turns such a
// name into the text of the given language.
class PermissionTexts {
public:
    // Empty for a name that the permission tables do not use.
    static QString text(const AppLocalizations& texts, std::string_view getter);
};

}  // namespace hm
