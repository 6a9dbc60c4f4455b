#include "data/state/crm/contracts_state.h"

#include "core/network/api_client.h"
#include "core/network/http_response.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/base_datasource.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"

namespace hm {

namespace {

QString contractPath(const QString& contractId, const QString& tail = {}) {
    return QStringLiteral("/contracts/") + BaseDataSource::segment(contractId) + tail;
}

template <class T>
QList<T> recordsOf(const HttpResponse& response) {
    QList<T> records;
    for (const Json& row : answers::dataRows(response)) records.append(T::fromJson(row));
    return records;
}

QCoro::Task<QList<Contract>> contractList(std::shared_ptr<HttpClient> client, QString path,
                                          QueryParameters query) {
    auto call = sendDirect(client, "GET", path, {}, std::move(query));
    const HttpResponse response = co_await std::move(call);
    co_return recordsOf<Contract>(response);
}

}  // namespace

const state::FutureProviderFamily<QList<Contract>, QString> projectContractListProvider(
    [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<Contract>> {
        const auto client = watchDirectClient(ref);
        const QString path =
            QStringLiteral("/projects/") + BaseDataSource::segment(projectId) + QStringLiteral("/contracts");
        co_return co_await contractList(client, path, {});
    },
    state::ProviderOptions{QStringLiteral("projectContractListProvider"), false});

const state::FutureProviderFamily<QList<Contract>, QString> clientContractListProvider(
    [](state::Ref& ref, const QString& clientId) -> QCoro::Task<QList<Contract>> {
        const auto client = watchDirectClient(ref);
        QueryParameters query;
        query.append({QStringLiteral("client_id"), clientId});
        co_return co_await contractList(client, QStringLiteral("/contracts"), std::move(query));
    },
    state::ProviderOptions{QStringLiteral("clientContractListProvider"), true});

const state::FutureProviderFamily<Contract, QString> contractByIdProvider(
    [](state::Ref& ref, const QString& contractId) -> QCoro::Task<Contract> {
        const auto client = watchDirectClient(ref);
        auto call = sendDirect(client, "GET", contractPath(contractId));
        const HttpResponse response = co_await std::move(call);
        co_return Contract::fromJson(answers::dataMap(response));
    },
    state::ProviderOptions{QStringLiteral("contractByIdProvider"), true});

const state::FutureProvider<QList<ContractTemplateOption>> contractTemplateOptionsProvider(
    [](state::Ref& ref) -> QCoro::Task<QList<ContractTemplateOption>> {
        const auto client = watchDirectClient(ref);
        auto call = sendDirect(client, "GET", QStringLiteral("/kanban-stages/contract-templates"));
        const HttpResponse response = co_await std::move(call);
        co_return recordsOf<ContractTemplateOption>(response);
    },
    state::ProviderOptions{QStringLiteral("contractTemplateOptionsProvider"), true});

QCoro::Task<state::NoValue> ContractNotifier::build(state::Ref&) {
    co_return state::NoValue{};
}

QCoro::Task<ApiDataResult<Contract>> ContractNotifier::createContract(QString templateId, QString projectId) {
    const auto self = shared_from_this();
    const auto client = readDirectClient(ref());
    std::exception_ptr error;
    try {
        Json body = Json::object();
        body["contract_template_id"] = templateId.toStdString();
        body["project_id"] = projectId.toStdString();
        auto call = sendDirect(client, "POST", QStringLiteral("/contracts"), std::move(body));
        const HttpResponse response = co_await std::move(call);
        Contract created = Contract::fromJson(answers::dataMap(response));
        invalidateForProject(projectId);
        co_return ApiDataResult<Contract>::succeeded(std::move(created));
    } catch (...) {
        error = std::current_exception();
    }
    co_return ApiDataResult<Contract>::failed(error);
}

QCoro::Task<ApiActionResult> ContractNotifier::sendContract(QString contractId,
                                                            std::optional<QString> email) {
    co_return co_await post(contractPath(contractId, QStringLiteral("/send")), std::move(email));
}

QCoro::Task<ApiActionResult> ContractNotifier::resendContract(QString contractId,
                                                              std::optional<QString> email) {
    co_return co_await post(contractPath(contractId, QStringLiteral("/resend")), std::move(email));
}

QCoro::Task<ApiActionResult> ContractNotifier::deleteContract(QString contractId) {
    const auto self = shared_from_this();
    const auto client = readDirectClient(ref());
    std::exception_ptr error;
    try {
        auto call = sendDirect(client, "DELETE", contractPath(contractId));
        co_await std::move(call);
        co_return ApiActionResult::succeeded();
    } catch (...) {
        error = std::current_exception();
    }
    co_return ApiActionResult::failed(error);
}

QCoro::Task<ApiActionResult> ContractNotifier::post(QString path, std::optional<QString> email) {
    const auto self = shared_from_this();
    const auto client = readDirectClient(ref());
    std::exception_ptr error;
    try {
        Json body = Json::object();
        if (email && !email->isEmpty()) body["email"] = email->toStdString();
        auto call = sendDirect(client, "POST", path, std::move(body));
        co_await std::move(call);
        co_return ApiActionResult::succeeded();
    } catch (...) {
        error = std::current_exception();
    }
    co_return ApiActionResult::failed(error);
}

void ContractNotifier::invalidateForProject(const QString& projectId) {
    // The new contract is already made; a failed refresh of the job's list must not turn it into a failure.
    try {
        ref().invalidate(projectContractListProvider(projectId));
    } catch (...) {
    }
}

QCoro::Task<QByteArray> fetchSignedContractPdf(state::ProviderContainer& container, QString contractId) {
    const auto client = container.read(apiClientProvider())->sharedHttpClient();
    auto call = sendDirect(client, "GET", contractPath(contractId, QStringLiteral("/signed-pdf")));
    const HttpResponse response = co_await std::move(call);
    co_return answers::bytes(response);
}

const state::AsyncNotifierProvider<ContractNotifier> contractProvider(state::ProviderOptions{
    QStringLiteral("contractProvider"), false});

namespace {
const UserScopedRegistration contractRegistration(contractProvider);
}

}  // namespace hm
