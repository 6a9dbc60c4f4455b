// The job, client and bill-to party of QuoteFormModel.
#include "data/models/crm/client.h"
#include "data/models/project/project.h"
#include "presentation/features/quotes/quote_form_model.h"

namespace hm {
namespace {

std::optional<QString> partyIdOrNone(const std::optional<QString>& id) {
    if (!id || id->isEmpty()) return std::nullopt;
    return id;
}

}  // namespace

bool QuoteFormModel::chooseJob(const std::optional<Project>& job) {
    const std::optional<QString> previous = projectId;
    projectId = job ? std::optional<QString>(job->id) : std::nullopt;
    jobTitle = job ? job->title : std::nullopt;
    jobDescription = job ? job->description : std::nullopt;
    if (!job) {
        // The client stays, so the client field comes back with the last client.
        jobClientName.reset();
        billToShown = false;
        billToType = QStringLiteral("client");
        billToAccountId.reset();
        billToAccountName.reset();
        return false;
    }
    if (previous == job->id) return false;
    billToDefaultApplied = false;
    return true;
}

void QuoteFormModel::applyJobParty(const Project& job, const std::optional<Client>& client) {
    if (!editing_) {
        // A salesperson or manager the user already picked is never replaced.
        if (!salespersonId) {
            salespersonId = partyIdOrNone(job.salespersonId);
            if (!salespersonId && job.salesperson) salespersonId = partyIdOrNone(job.salesperson->id);
        }
        if (!managerId) {
            managerId = partyIdOrNone(job.assignedTo);
            if (!managerId && job.assignedUser) managerId = partyIdOrNone(job.assignedUser->id);
        }
    }
    if (client) {
        clientId = client->id;
        clientName = client->name;
    }
    const bool clientHasAccount = client && partyIdOrNone(client->accountId).has_value();
    std::optional<QString> accountId;
    QString accountName;
    if (clientHasAccount) {
        accountId = client->accountId;
        accountName = client->accountName.value_or(QString());
    } else {
        accountId = partyIdOrNone(job.billToAccountId);
        if (!accountId) accountId = partyIdOrNone(job.accountId);
        accountName = job.billToAccountName && !job.billToAccountName->isEmpty()
                          ? *job.billToAccountName
                          : job.accountName.value_or(QString());
    }
    if (client && accountId) {
        billToShown = true;
        jobClientName = client->name;
        billToAccountId = accountId;
        billToAccountName = accountName;
        if (!editing_ && !billToDefaultApplied) {
            billToDefaultApplied = true;
            billToType = clientHasAccount || job.billToType == u"account" ? QStringLiteral("account")
                                                                          : QStringLiteral("client");
        }
        return;
    }
    billToShown = false;
    if (client) {
        jobClientName = client->name;
    } else {
        jobClientName = accountName.isEmpty() ? std::nullopt : std::optional<QString>(accountName);
    }
    billToType = QStringLiteral("client");
    billToAccountId.reset();
    billToAccountName.reset();
}

}  // namespace hm
