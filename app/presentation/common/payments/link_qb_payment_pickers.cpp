#include "presentation/common/payments/link_qb_payment_pickers.h"

#include <QPointer>
#include <QWidget>

#include "core/state/provider_container.h"
#include "data/json/json.h"
#include "data/repositories/quickbooks_repository.h"
#include "presentation/common/payments/link_payment_picker.h"

namespace hm {
namespace {

std::optional<QString> qbCandidateText(const Json& candidate, const char* key) {
    if (!candidate.is_object()) return std::nullopt;
    const auto it = candidate.find(key);
    if (it == candidate.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

QuickBooksPaymentLinkDetails qbCandidateDetails(const Json& candidate) {
    QuickBooksPaymentLinkDetails details;
    details.docNumber = qbCandidateText(candidate, "doc_number");
    details.paymentDate = qbCandidateText(candidate, "payment_date");
    details.amount = LinkPaymentPicker::amountOf(candidate);
    details.paymentMethod = LinkPaymentPicker::methodOf(candidate);
    return details;
}

Json qbCandidateList(std::vector<Json> rows) {
    Json list = Json::array();
    for (Json& row : rows) list.push_back(std::move(row));
    return list;
}

}  // namespace

QCoro::Task<bool> showLinkQbInstallmentPaymentPicker(QWidget* context, state::ProviderContainer& container,
                                                     QString installmentId) {
    std::shared_ptr<QuickBooksRepository> repository = container.read(quickBooksRepositoryProvider());
    auto load = [repository, installmentId]() -> QCoro::Task<Json> {
        auto call = repository->candidateQuickBooksPaymentsForInstallment(installmentId);
        co_return qbCandidateList(co_await std::move(call));
    };
    auto link = [repository, installmentId](Json candidate) -> QCoro::Task<void> {
        auto call = repository->linkInstallmentQuickBooksPayment(
            installmentId, qbCandidateText(candidate, "id").value_or(QString()),
            qbCandidateDetails(candidate));
        co_await std::move(call);
    };
    co_return co_await LinkPaymentPicker::pickAndLinkQuickBooksPayment(context, load, link);
}

QCoro::Task<bool> showLinkQbPaymentPicker(QWidget* context, state::ProviderContainer& container,
                                          QString paymentId) {
    std::shared_ptr<QuickBooksRepository> repository = container.read(quickBooksRepositoryProvider());
    auto load = [repository, paymentId]() -> QCoro::Task<Json> {
        auto call = repository->candidateQuickBooksPayments(paymentId);
        co_return qbCandidateList(co_await std::move(call));
    };
    auto link = [repository, paymentId](Json candidate) -> QCoro::Task<void> {
        auto call = repository->createPaymentMapping(
            paymentId, qbCandidateText(candidate, "id").value_or(QString()), qbCandidateDetails(candidate));
        co_await std::move(call);
    };
    co_return co_await LinkPaymentPicker::pickAndLinkQuickBooksPayment(context, load, link);
}

}  // namespace hm
