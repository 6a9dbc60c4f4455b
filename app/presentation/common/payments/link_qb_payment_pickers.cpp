#include "presentation/common/payments/link_qb_payment_pickers.h"

#include <QPointer>
#include <QWidget>
#include <functional>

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

// Loads with `load`, lets the user pick and hands the pick to `link` with what is known of it.
QCoro::Task<bool> pickAndLinkQbCandidate(
    QWidget* context, std::function<QCoro::Task<std::vector<Json>>()> load,
    std::function<QCoro::Task<void>(QString quickbooksPaymentId, QuickBooksPaymentLinkDetails details)>
        link) {
    auto loadList = [load]() -> QCoro::Task<Json> {
        auto call = load();
        std::vector<Json> rows = co_await std::move(call);
        Json list = Json::array();
        for (Json& row : rows) list.push_back(std::move(row));
        co_return list;
    };
    auto linkOne = [link](Json candidate) -> QCoro::Task<void> {
        auto call = link(qbCandidateText(candidate, "id").value_or(QString()), qbCandidateDetails(candidate));
        co_await std::move(call);
    };
    co_return co_await LinkPaymentPicker::pickAndLinkQuickBooksPayment(context, loadList, linkOne);
}

}  // namespace

QCoro::Task<bool> showLinkQbInstallmentPaymentPicker(QWidget* context, state::ProviderContainer& container,
                                                     QString installmentId) {
    std::shared_ptr<QuickBooksRepository> repository = container.read(quickBooksRepositoryProvider());
    co_return co_await pickAndLinkQbCandidate(
        context,
        [repository, installmentId] {
            return repository->candidateQuickBooksPaymentsForInstallment(installmentId);
        },
        [repository, installmentId](QString quickbooksPaymentId, QuickBooksPaymentLinkDetails details) {
            return repository->linkInstallmentQuickBooksPayment(installmentId, quickbooksPaymentId, details);
        });
}

QCoro::Task<bool> showLinkQbPaymentPicker(QWidget* context, state::ProviderContainer& container,
                                          QString paymentId) {
    std::shared_ptr<QuickBooksRepository> repository = container.read(quickBooksRepositoryProvider());
    co_return co_await pickAndLinkQbCandidate(
        context, [repository, paymentId] { return repository->candidateQuickBooksPayments(paymentId); },
        [repository, paymentId](QString quickbooksPaymentId,
                                QuickBooksPaymentLinkDetails details) -> QCoro::Task<void> {
            auto call = repository->createPaymentMapping(paymentId, quickbooksPaymentId, details);
            co_await std::move(call);
        });
}

}  // namespace hm
