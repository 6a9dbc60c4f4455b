#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace hm {

namespace state {
class ProviderContainer;
}

// What the backend did after a job's payment link was asked for: it made an invoice, maybe a link to pay
// it, and maybe e-mailed the client.
struct ProjectPaymentLinkAnswer {
    std::optional<QString> payLink;
    bool emailSent = false;
};

// Asks the backend to invoice the job for `amount` with a link to pay it; a blank description is not sent.
// The job's invoices reload afterwards. The request's failure reaches the caller.
QCoro::Task<ProjectPaymentLinkAnswer> requestProjectPaymentLink(state::ProviderContainer& container,
                                                                QString projectId, double amount,
                                                                QString description);

}  // namespace hm
