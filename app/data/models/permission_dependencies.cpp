#include "data/models/permission_dependencies.h"

#include "data/models/permission_catalog.h"

namespace hm {
namespace {

PermissionDependencies::Rules makeBuiltIn() {
    const QStringList quoteEditing{"crm.create_quotes", "crm.edit_quotes"};
    const QStringList drawingEditing{"drawings.create", "drawings.edit"};
    return {
        {"crm.view_clients",
         {"projects.create", "projects.edit", "crm.create_quotes", "crm.edit_quotes", "crm.send_quotes",
          "orders.create", "orders.edit", "invoices.create", "invoices.edit", "calendar.create",
          "calendar.edit"}},
        {"projects.view",
         {"crm.create_quotes", "crm.edit_quotes", "orders.create", "orders.edit", "invoices.create",
          "invoices.edit", "calendar.create", "calendar.edit", "drawings.create", "drawings.edit"}},
        {"crm.view_quotes", {"orders.create", "orders.edit"}},
        {"orders.view", {"invoices.create", "invoices.edit"}},
        {"invoices.view", {"payments.create", "payments.manage_plans"}},
        {"team.view",
         {"projects.create", "projects.edit", "calendar.create", "calendar.edit", "calendar.assign"}},
        {"facilities.view", {"projects.create", "projects.edit", "calendar.create", "calendar.edit"}},
        {"pricing.view", quoteEditing + drawingEditing},
        {"pricing.view_prices", quoteEditing + drawingEditing},
        {"drawings.view", quoteEditing},
        {"suppliers.view", {"pieces.create", "pieces.edit"}},
    };
}

PermissionDependencies::Rules& current() {
    static PermissionDependencies::Rules rules = PermissionDependencies::builtInRules();
    return rules;
}

}  // namespace

const PermissionDependencies::Rules& PermissionDependencies::builtInRules() {
    static const Rules rules = makeBuiltIn();
    return rules;
}

const PermissionDependencies::Rules& PermissionDependencies::rules() {
    return current();
}

bool PermissionDependencies::hasImplicitPermission(const std::optional<std::map<QString, bool>>& permissions,
                                                   const QString& key) {
    if (!permissions) return false;
    for (const auto& [granted, implying] : current()) {
        if (granted != key) continue;
        for (const QString& other : implying) {
            const auto it = permissions->find(other);
            if (it != permissions->end() && it->second) return true;
        }
        return false;
    }
    return false;
}

QStringList PermissionDependencies::getMissingDependencies(const std::map<QString, bool>& permissions,
                                                           const QString& key) {
    QStringList missing;
    for (const auto& [needed, implying] : current()) {
        if (!implying.contains(key)) continue;
        const auto it = permissions.find(needed);
        if (it == permissions.end() || !it->second) missing << needed;
    }
    return missing;
}

void PermissionDependencies::loadFromCatalog(const PermissionCatalog& catalog) {
    if (catalog.dependencies.empty()) return;
    current() = catalog.dependencies;
}

void PermissionDependencies::resetToBuiltIn() {
    current() = builtInRules();
}

}  // namespace hm
