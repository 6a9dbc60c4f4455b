#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace hm {

// Which view permissions an action permission cannot work without. The app-wide permission check treats a
// view permission as held when an action that needs it is granted; the role and member forms offer to switch
// on what an action lacks. The built-in table holds until a permission catalogue brings its own.
class PermissionDependencies {
public:
    // Needed permission -> the permissions that depend on it, both in table order.
    using Table = std::vector<std::pair<QString, QStringList>>;
    // A permission set: key -> granted, as the records hold it. The record layer maps every value other than
    // JSON true to false, so "present but not granted" stays apart from "absent". Absent sets are std::nullopt.
    using PermissionSet = std::map<QString, bool>;

    // Adopts the catalogue's table unless it is empty; later catalogues replace earlier ones.
    static void loadFromCatalog(const Table& catalogDependencies);
    static bool hasImplicitPermission(const std::optional<PermissionSet>& permissions, const QString& key);
    static QStringList getImplicitlyGrantedBy(const QString& key);
    static QStringList getMissingDependencies(const std::optional<PermissionSet>& permissions,
                                              const QString& key);

    static const Table& table();
    static const Table& builtInTable();
    // Back to the built-in table. A catalogue's rules belong to its company, so sign-out and a company
    // switch call this before the next company's catalogue arrives.
    static void resetToBuiltIn();

private:
    static Table& current();
};

}  // namespace hm
