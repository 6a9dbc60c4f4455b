#include "presentation/shared/shell/company_modules.h"

namespace hm {

const QHash<QString, QString>& CompanyModules::routeToKey() {
    static const QHash<QString, QString> table = [] {
        const std::pair<const char*, const char*> rows[] = {
            {"clients", "/clients"},
            {"accounts", "/accounts"},
            {"team", "/company/team"},
            {"calendar", "/calendar"},
            {"reminders", "/reminders"},
            {"messages", "/messages"},
            {"time_clock", "/time-clock"},
            {"quotes", "/quotes"},
            {"orders", "/orders"},
            {"invoices", "/invoices"},
            {"payments", "/payments"},
            {"commissions", "/commissions"},
            {"financial", "/financial"},
            {"accounting", "/accounting"},
            {"payroll", "/payroll"},
            {"reports", "/analytics"},
            {"quickbooks", "/quickbooks"},
            {"suppliers", "/suppliers"},
            {"requisitions", "/procurement/requisitions"},
            {"purchase_orders", "/procurement/purchase-orders"},
            {"vendor_bills", "/procurement/vendor-bills"},
            {"changelog", "/changelog"},
        };
        QHash<QString, QString> map;
        for (const auto& [key, route] : rows)
            map.insert(QString::fromLatin1(route), QString::fromLatin1(key));
        return map;
    }();
    return table;
}

}  // namespace hm
