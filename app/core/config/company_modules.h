#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace hm {

// One optional area a company can switch off for all its members.
struct CompanyModule {
    QString key;
    QStringList routes;
};

// The localised labels of the modules, under the text catalogue's getter names; the application fills it
// from its current texts.
struct CompanyModuleLabels {
    QString clients, accounts, manageTeam, calendar, reminders, notifGroupMessages, timeClock, quotes, orders,
        invoices, payments, permGroupCommissions, financial, accountingSettings, payrollTitle, reports,
        suppliers, purchaseRequisitions, poPurchaseOrders, vendorBills, changelog;
};

// The catalogue of company modules (in order), the route-to-module map the shell tests against the
// company's disabled modules, and the module keys of the job detail's cards.
class CompanyModules {
public:
    CompanyModules() = delete;

    static const QVector<CompanyModule>& all();
    static const QHash<QString, QString>& routeToKey();
    static QString projectCardKey(const QString& cardName) {
        return QStringLiteral("project_card.") + cardName;
    }
};

// The label of a module key; "quickbooks" is "QuickBooks" in every language; unknown keys come back as
// they are.
QString companyModuleLabel(const CompanyModuleLabels& texts, const QString& key);

}  // namespace hm
