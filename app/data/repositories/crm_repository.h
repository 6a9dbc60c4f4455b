#pragma once

#include <memory>
#include <utility>

#include "core/state/provider.h"
#include "data/datasources/crm_datasource.h"

namespace hm {

// What the CRM state holders and screens read: every operation forwards its arguments unchanged to the
// data source operation of the same name (with its defaults) and gives its result or failure unchanged.
class CrmRepository {
public:
    explicit CrmRepository(std::shared_ptr<CrmDataSource> dataSource) : dataSource_(std::move(dataSource)) {}

#define HM_CRM_FORWARD(name)                                   \
    template <class... Args>                                   \
    auto name(Args&&... args) const {                          \
        return dataSource_->name(std::forward<Args>(args)...); \
    }
    // clients
    HM_CRM_FORWARD(getClients)
    HM_CRM_FORWARD(getClientsPaginated)
    HM_CRM_FORWARD(getClientFilterOptions)
    HM_CRM_FORWARD(getClient)
    HM_CRM_FORWARD(createClient)
    HM_CRM_FORWARD(updateClient)
    HM_CRM_FORWARD(patchClient)
    HM_CRM_FORWARD(deleteClient)
    HM_CRM_FORWARD(lockClient)
    HM_CRM_FORWARD(unlockClient)
    HM_CRM_FORWARD(deactivateClient)
    HM_CRM_FORWARD(reactivateClient)
    HM_CRM_FORWARD(setCreditLimit)
    HM_CRM_FORWARD(removeCreditLimit)
    HM_CRM_FORWARD(togglePoRequired)
    HM_CRM_FORWARD(setPortalAccess)
    HM_CRM_FORWARD(generateMagicLink)
    HM_CRM_FORWARD(sendMagicLinkEmail)
    HM_CRM_FORWARD(getClientStorage)
    HM_CRM_FORWARD(getClientFiles)
    HM_CRM_FORWARD(globalSearch)
    // accounts
    HM_CRM_FORWARD(getAccounts)
    HM_CRM_FORWARD(getAccount)
    HM_CRM_FORWARD(createAccount)
    HM_CRM_FORWARD(updateAccount)
    HM_CRM_FORWARD(deleteAccount)
    HM_CRM_FORWARD(getAccountTypes)
    HM_CRM_FORWARD(createAccountType)
    HM_CRM_FORWARD(updateAccountType)
    HM_CRM_FORWARD(deleteAccountType)
    HM_CRM_FORWARD(getAccountContacts)
    HM_CRM_FORWARD(createAccountContact)
    HM_CRM_FORWARD(updateAccountContact)
    HM_CRM_FORWARD(deleteAccountContact)
    HM_CRM_FORWARD(getAccountGroupingSuggestions)
    HM_CRM_FORWARD(groupClientsIntoAccount)
    // projects
    HM_CRM_FORWARD(getProjects)
    HM_CRM_FORWARD(getProjectsPaginated)
    HM_CRM_FORWARD(getProject)
    HM_CRM_FORWARD(createProject)
    HM_CRM_FORWARD(updateProject)
    HM_CRM_FORWARD(patchProject)
    HM_CRM_FORWARD(patchProjectDescription)
    HM_CRM_FORWARD(patchProjectCode)
    HM_CRM_FORWARD(generateProjectCode)
    HM_CRM_FORWARD(updateProjectNotes)
    HM_CRM_FORWARD(addProjectNote)
    HM_CRM_FORWARD(deleteProject)
    HM_CRM_FORWARD(getProjectSummary)
    HM_CRM_FORWARD(getProjectDetailsBundle)
    HM_CRM_FORWARD(exportJobHeaderPdf)
    // project types and quotes
    HM_CRM_FORWARD(getProjectTypes)
    HM_CRM_FORWARD(createProjectType)
    HM_CRM_FORWARD(updateProjectType)
    HM_CRM_FORWARD(deleteProjectType)
    HM_CRM_FORWARD(reorderProjectTypes)
    HM_CRM_FORWARD(getQuotes)
    HM_CRM_FORWARD(getQuote)
    HM_CRM_FORWARD(createQuote)
    HM_CRM_FORWARD(updateQuote)
    HM_CRM_FORWARD(deleteQuote)
    HM_CRM_FORWARD(getQuoteRawLineItems)
    HM_CRM_FORWARD(shareQuotePdf)
    HM_CRM_FORWARD(getQuoteAcceptLink)
    HM_CRM_FORWARD(setQuoteFollowUpsStopped)
    // approvals, deposits, payments and orders
    HM_CRM_FORWARD(getQuoteApprovalHistory)
    HM_CRM_FORWARD(submitQuoteForApproval)
    HM_CRM_FORWARD(approveQuote)
    HM_CRM_FORWARD(rejectQuote)
    HM_CRM_FORWARD(quoteEmailPreview)
    HM_CRM_FORWARD(sendQuote)
    HM_CRM_FORWARD(markQuoteAsAccepted)
    HM_CRM_FORWARD(cancelQuoteAcceptance)
    HM_CRM_FORWARD(sendDepositRequest)
    HM_CRM_FORWARD(depositRequestPreview)
    HM_CRM_FORWARD(recordManualQuoteDeposit)
    HM_CRM_FORWARD(recordPayment)
    HM_CRM_FORWARD(sendPaymentLink)
    HM_CRM_FORWARD(getOrders)
    HM_CRM_FORWARD(getOrder)
    HM_CRM_FORWARD(getOrdersStats)
    HM_CRM_FORWARD(updateOrder)
    HM_CRM_FORWARD(cancelOrder)
    HM_CRM_FORWARD(deleteOrder)
    HM_CRM_FORWARD(createOrderFromQuote)
    HM_CRM_FORWARD(exportToQuickBooks)
    HM_CRM_FORWARD(retryQuickBooksExport)
    HM_CRM_FORWARD(disableQuickBooksExport)
    // stage moves
    HM_CRM_FORWARD(updateProjectStage)
    HM_CRM_FORWARD(reorderProject)
    HM_CRM_FORWARD(getPendingWarnings)
    HM_CRM_FORWARD(skipStageRequirement)
    // files and folders
    HM_CRM_FORWARD(getProjectFiles)
    HM_CRM_FORWARD(uploadProjectFiles)
    HM_CRM_FORWARD(updateProjectFile)
    HM_CRM_FORWARD(deleteProjectFile)
    HM_CRM_FORWARD(createProjectFolder)
    HM_CRM_FORWARD(updateProjectFolder)
    HM_CRM_FORWARD(deleteProjectFolder)
    HM_CRM_FORWARD(getOrCreateActivityFolder)
    HM_CRM_FORWARD(getProjectInventoryFiles)
    // project estimates
    HM_CRM_FORWARD(getProjectEstimates)
    HM_CRM_FORWARD(getProjectEstimate)
    HM_CRM_FORWARD(patchProjectEstimate)
    HM_CRM_FORWARD(deleteProjectEstimate)
    HM_CRM_FORWARD(acceptProjectEstimate)
    HM_CRM_FORWARD(sendProjectEstimate)
    HM_CRM_FORWARD(recordProjectEstimatePayment)
    HM_CRM_FORWARD(exportProjectEstimateToQuickBooks)
    // reminders
    HM_CRM_FORWARD(getReminders)
    HM_CRM_FORWARD(updateReminder)
    HM_CRM_FORWARD(rescheduleReminder)
    HM_CRM_FORWARD(cancelReminder)
    HM_CRM_FORWARD(deleteReminder)
#undef HM_CRM_FORWARD

private:
    std::shared_ptr<CrmDataSource> dataSource_;
};

const state::Provider<std::shared_ptr<CrmRepository>>& crmRepositoryProvider();

}  // namespace hm
