#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include "core/state/no_value.h"

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/api_action_result.h"
#include "data/models/api_data_result.h"
#include "data/models/project/contract.h"
#include "data/models/project/contract_template.h"

namespace hm {

// The contracts sent to clients for signature, read and changed straight on the configured HTTP client
// (token, context headers, error handling and change events apply as to any request).
//
// A job's list is kept for the whole run, also across sign-outs: only an invalidation reloads it. The
// client's list, one contract and the template choices are dropped when no view watches them.
extern const state::FutureProviderFamily<QList<Contract>, QString> projectContractListProvider;
extern const state::FutureProviderFamily<QList<Contract>, QString> clientContractListProvider;
extern const state::FutureProviderFamily<Contract, QString> contractByIdProvider;
extern const state::FutureProvider<QList<ContractTemplateOption>> contractTemplateOptionsProvider;

// The contract actions. They never throw and never change the notifier's state: every failure comes back in
// the result. Only a create invalidates (the job's list); callers refresh what they show after the others.
class ContractNotifier : public state::AsyncNotifier<state::NoValue>,
                         public std::enable_shared_from_this<ContractNotifier> {
public:
    QCoro::Task<state::NoValue> build(state::Ref& ref) override;

    QCoro::Task<ApiDataResult<Contract>> createContract(QString templateId, QString projectId);
    // An empty or absent e-mail sends an empty body; the backend then picks the recipient.
    QCoro::Task<ApiActionResult> sendContract(QString contractId,
                                              std::optional<QString> email = std::nullopt);
    QCoro::Task<ApiActionResult> resendContract(QString contractId,
                                                std::optional<QString> email = std::nullopt);
    QCoro::Task<ApiActionResult> deleteContract(QString contractId);

private:
    QCoro::Task<ApiActionResult> post(QString path, std::optional<QString> email);
    void invalidateForProject(const QString& projectId);
};

extern const state::AsyncNotifierProvider<ContractNotifier> contractProvider;

// The signed PDF of a contract as raw bytes, fetched on the same client; each call downloads it again.
QCoro::Task<QByteArray> fetchSignedContractPdf(state::ProviderContainer& container, QString contractId);

}  // namespace hm
