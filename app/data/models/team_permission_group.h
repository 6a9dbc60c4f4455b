#pragma once

#include <QString>
#include <functional>
#include <string_view>
#include <vector>

namespace hm {

class PermissionCatalog;

struct TeamPermissionDef {
    QString key;
    QString label;
    bool isLocked = false;       // the forms show the switch without letting it change
    bool isRestriction = false;  // narrows what the member sees; only "visibility.assigned_only"
};

// The team permissions as the member and custom-role forms lay them out: titled groups of switches.
struct TeamPermissionGroup {
    // Resolves an AppLocalizations getter name to the user's text; an empty answer keeps the English text.
    using TextLookup = std::function<QString(std::string_view getter)>;

    QString title;
    QString emoji;
    std::vector<TeamPermissionDef> permissions;

    // The 22 built-in groups with their 100 permissions, titles and labels through `texts` (English
    // when `texts` is empty).
    static std::vector<TeamPermissionGroup> groups(const TextLookup& texts = {});
    // The catalogue's groups as the server gives them (not merged with the built-in ones), or the
    // built-in groups when there is no catalogue or it has no groups.
    static std::vector<TeamPermissionGroup> fromCatalog(const PermissionCatalog* catalog,
                                                        const TextLookup& texts = {});
};

}  // namespace hm
