#include "core/config/company_modules.h"

namespace hm {

const QVector<CompanyModule>& CompanyModules::all() {
    static const QVector<CompanyModule> modules = {
        {QStringLiteral("clients"), {QStringLiteral("/clients")}},
        {QStringLiteral("accounts"), {QStringLiteral("/accounts")}},
        {QStringLiteral("team"), {QStringLiteral("/company/team")}},
        {QStringLiteral("calendar"), {QStringLiteral("/calendar")}},
        {QStringLiteral("reminders"), {QStringLiteral("/reminders")}},
        {QStringLiteral("messages"), {QStringLiteral("/messages")}},
        {QStringLiteral("time_clock"), {QStringLiteral("/time-clock")}},
        {QStringLiteral("quotes"), {QStringLiteral("/quotes")}},
        {QStringLiteral("orders"), {QStringLiteral("/orders")}},
        {QStringLiteral("invoices"), {QStringLiteral("/invoices")}},
        {QStringLiteral("payments"), {QStringLiteral("/payments")}},
        {QStringLiteral("commissions"), {QStringLiteral("/commissions")}},
        {QStringLiteral("financial"), {QStringLiteral("/financial")}},
        {QStringLiteral("accounting"), {QStringLiteral("/accounting")}},
        {QStringLiteral("payroll"), {QStringLiteral("/payroll")}},
        {QStringLiteral("reports"), {QStringLiteral("/analytics")}},
        {QStringLiteral("quickbooks"), {QStringLiteral("/quickbooks")}},
        {QStringLiteral("suppliers"), {QStringLiteral("/suppliers")}},
        {QStringLiteral("requisitions"), {QStringLiteral("/procurement/requisitions")}},
        {QStringLiteral("purchase_orders"), {QStringLiteral("/procurement/purchase-orders")}},
        {QStringLiteral("vendor_bills"), {QStringLiteral("/procurement/vendor-bills")}},
        {QStringLiteral("changelog"), {QStringLiteral("/changelog")}},
    };
    return modules;
}

const QHash<QString, QString>& CompanyModules::routeToKey() {
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> m;
        for (const CompanyModule& module : all())
            for (const QString& route : module.routes) m.insert(route, module.key);
        return m;
    }();
    return map;
}

QString companyModuleLabel(const CompanyModuleLabels& t, const QString& key) {
    const QHash<QString, const QString*> labels = {
        {QStringLiteral("clients"), &t.clients},
        {QStringLiteral("accounts"), &t.accounts},
        {QStringLiteral("team"), &t.manageTeam},
        {QStringLiteral("calendar"), &t.calendar},
        {QStringLiteral("reminders"), &t.reminders},
        {QStringLiteral("messages"), &t.notifGroupMessages},
        {QStringLiteral("time_clock"), &t.timeClock},
        {QStringLiteral("quotes"), &t.quotes},
        {QStringLiteral("orders"), &t.orders},
        {QStringLiteral("invoices"), &t.invoices},
        {QStringLiteral("payments"), &t.payments},
        {QStringLiteral("commissions"), &t.permGroupCommissions},
        {QStringLiteral("financial"), &t.financial},
        {QStringLiteral("accounting"), &t.accountingSettings},
        {QStringLiteral("payroll"), &t.payrollTitle},
        {QStringLiteral("reports"), &t.reports},
        {QStringLiteral("suppliers"), &t.suppliers},
        {QStringLiteral("requisitions"), &t.purchaseRequisitions},
        {QStringLiteral("purchase_orders"), &t.poPurchaseOrders},
        {QStringLiteral("vendor_bills"), &t.vendorBills},
        {QStringLiteral("changelog"), &t.changelog},
    };
    if (key == u"quickbooks") return QStringLiteral("QuickBooks");
    const auto it = labels.find(key);
    return it != labels.end() ? **it : key;
}

}  // namespace hm
