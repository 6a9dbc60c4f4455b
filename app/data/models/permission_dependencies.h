#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace hm {

class PermissionCatalog;

// Which permission keys imply others: each rule maps a key to the keys that each grant it ("crm.view_clients"
// is implied by "projects.create", ...). The built-in rules hold until a company's catalogue with rules of
// its own is loaded; they belong to that company, so sign-out and a company switch go back to the
// built-in rules. Used on the UI thread only.
class PermissionDependencies {
public:
    using Rules = std::vector<std::pair<QString, QStringList>>;

    static const Rules& rules();
    static const Rules& builtInRules();

    // False when the map is absent or the key has no rule; else whether the map holds one of the
    // implying keys as true.
    static bool hasImplicitPermission(const std::optional<std::map<QString, bool>>& permissions,
                                      const QString& key);
    // The keys that `key` implies but that `permissions` does not hold as true, in rule order.
    static QStringList getMissingDependencies(const std::map<QString, bool>& permissions, const QString& key);

    // Installs the catalogue's rules when it has any; an empty rule map leaves the current rules.
    static void loadFromCatalog(const PermissionCatalog& catalog);
    static void resetToBuiltIn();
};

}  // namespace hm
