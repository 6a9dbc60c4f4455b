#include "core/utils/permission_dependencies.h"

namespace hm {
namespace {

bool grants(const PermissionDependencies::PermissionSet& permissions, const QString& key) {
    const auto it = permissions.find(key);
    return it != permissions.end() && it->second;
}

}  // namespace

const PermissionDependencies::Table& PermissionDependencies::builtInTable() {
    static const Table table{
        {QStringLiteral("crm.view_clients"),
         {"projects.create", "projects.edit", "crm.create_quotes", "crm.edit_quotes", "crm.send_quotes",
          "orders.create", "orders.edit", "invoices.create", "invoices.edit", "calendar.create",
          "calendar.edit"}},
        {QStringLiteral("projects.view"),
         {"crm.create_quotes", "crm.edit_quotes", "orders.create", "orders.edit", "invoices.create",
          "invoices.edit", "calendar.create", "calendar.edit", "drawings.create", "drawings.edit"}},
        {QStringLiteral("crm.view_quotes"), {"orders.create", "orders.edit"}},
        {QStringLiteral("orders.view"), {"invoices.create", "invoices.edit"}},
        {QStringLiteral("invoices.view"), {"payments.create", "payments.manage_plans"}},
        {QStringLiteral("team.view"),
         {"projects.create", "projects.edit", "calendar.create", "calendar.edit", "calendar.assign"}},
        {QStringLiteral("facilities.view"),
         {"projects.create", "projects.edit", "calendar.create", "calendar.edit"}},
        {QStringLiteral("pricing.view"),
         {"crm.create_quotes", "crm.edit_quotes", "drawings.create", "drawings.edit"}},
        {QStringLiteral("pricing.view_prices"),
         {"crm.create_quotes", "crm.edit_quotes", "drawings.create", "drawings.edit"}},
        {QStringLiteral("drawings.view"), {"crm.create_quotes", "crm.edit_quotes"}},
        {QStringLiteral("suppliers.view"), {"pieces.create", "pieces.edit"}},
    };
    return table;
}

PermissionDependencies::Table& PermissionDependencies::current() {
    static Table table = builtInTable();
    return table;
}

const PermissionDependencies::Table& PermissionDependencies::table() {
    return current();
}

void PermissionDependencies::loadFromCatalog(const Table& catalogDependencies) {
    if (!catalogDependencies.empty()) current() = catalogDependencies;
}

void PermissionDependencies::resetToBuiltIn() {
    current() = builtInTable();
}

bool PermissionDependencies::hasImplicitPermission(const std::optional<PermissionSet>& permissions,
                                                   const QString& key) {
    if (!permissions) return false;
    for (const auto& [needed, dependents] : current()) {
        if (needed != key) continue;
        for (const QString& dependent : dependents) {
            if (grants(*permissions, dependent)) return true;
        }
        return false;
    }
    return false;
}

QStringList PermissionDependencies::getImplicitlyGrantedBy(const QString& key) {
    QStringList result;
    for (const auto& [needed, dependents] : current()) {
        if (dependents.contains(key)) result << needed;
    }
    return result;
}

QStringList PermissionDependencies::getMissingDependencies(const std::optional<PermissionSet>& permissions,
                                                           const QString& key) {
    QStringList missing;
    for (const QString& needed : getImplicitlyGrantedBy(key)) {
        if (!permissions || !grants(*permissions, needed)) missing << needed;
    }
    return missing;
}

}  // namespace hm
