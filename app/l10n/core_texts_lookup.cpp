#include "l10n/core_texts_lookup.h"

#include "core/errors/error_texts.h"
#include "l10n/app_localizations.h"

namespace hm {

void installErrorTextsLookup() {
    ErrorTexts::installLookup([]() -> std::optional<ErrorTexts> {
        const AppLocalizations* l = AppLocalizations::current();
        if (!l) return std::nullopt;
        ErrorTexts t;
        t.connectionTimeoutError = l->connectionTimeoutError();
        t.receiveTimeoutError = l->receiveTimeoutError();
        t.serverError = l->serverError();
        t.noInternetConnection = l->noInternetConnection();
        t.unexpectedErrorOccurred = l->unexpectedErrorOccurred();
        t.errorOccurred = l->errorOccurred();
        t.sessionExpiredLoginAgain = l->sessionExpiredLoginAgain();
        t.accessForbidden = l->accessForbidden();
        t.noPermissionForAction = l->noPermissionForAction();
        t.needToCreateCompany = l->needToCreateCompany();
        t.resourceNotFound = l->resourceNotFound();
        t.emailAlreadyInUse = l->emailAlreadyInUse();
        t.incorrectPassword = l->incorrectPassword();
        t.userNotFound = l->userNotFound();
        t.invalidEmail = l->invalidEmail();
        t.tooManyAttemptsTryLater = l->tooManyAttemptsTryLater();
        t.connectionErrorCheckInternet = l->connectionErrorCheckInternet();
        return t;
    });
}

CompanyModuleLabels companyModuleLabels(const AppLocalizations& l) {
    CompanyModuleLabels t;
    t.clients = l.clients();
    t.accounts = l.accounts();
    t.manageTeam = l.manageTeam();
    t.calendar = l.calendar();
    t.reminders = l.reminders();
    t.notifGroupMessages = l.notifGroupMessages();
    t.timeClock = l.timeClock();
    t.quotes = l.quotes();
    t.orders = l.orders();
    t.invoices = l.invoices();
    t.payments = l.payments();
    t.permGroupCommissions = l.permGroupCommissions();
    t.financial = l.financial();
    t.accountingSettings = l.accountingSettings();
    t.payrollTitle = l.payrollTitle();
    t.reports = l.reports();
    t.suppliers = l.suppliers();
    t.purchaseRequisitions = l.purchaseRequisitions();
    t.poPurchaseOrders = l.poPurchaseOrders();
    t.vendorBills = l.vendorBills();
    t.changelog = l.changelog();
    return t;
}

}  // namespace hm
