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

using QbCandidateLoad = std::function<QCoro::Task<std::vector<Json>>()>;
using QbCandidateLink =
    std::function<QCoro::Task<void>(QString quickbooksPaymentId, QuickBooksPaymentLinkDetails details)>;

// Loads with `load`, lets the user pick and hands the pick to `link` with what is known of it.
QCoro::Task<bool> pickAndLinkQbCandidate(
    QWidget* context, std::function<QCoro::Task<std::vector<Json>>()> load,
    std::function<QCoro::Task<void>(QString quickbooksPaymentId, QuickBooksPaymentLinkDetails details)>
        link) {
    const LinkPaymentPicker::LoadCandidates loadList = [load]() -> QCoro::Task<Json> {
        auto call = load();
        std::vector<Json> rows = co_await std::move(call);
        Json list = Json::array();
        for (Json& row : rows) list.push_back(std::move(row));
        co_return list;
    };
    const LinkPaymentPicker::LinkCandidate linkOne = [link](Json candidate) -> QCoro::Task<void> {
        auto call = link(qbCandidateText(candidate, "id").value_or(QString()), qbCandidateDetails(candidate));
        co_await std::move(call);
    };
    auto picked = LinkPaymentPicker::pickAndLinkQuickBooksPayment(context, loadList, linkOne);
    co_return co_await std::move(picked);
}

}  // namespace

QCoro::Task<bool> showLinkQbInstallmentPaymentPicker(QWidget* context, state::ProviderContainer& container,
                                                     QString installmentId) {
    std::shared_ptr<QuickBooksRepository> repository = container.read(quickBooksRepositoryProvider());
    // Named before awaiting: GCC 12 destroys temporaries of an awaited expression twice.
    const QbCandidateLoad load = [repository, installmentId] {
        return repository->candidateQuickBooksPaymentsForInstallment(installmentId);
    };
    const QbCandidateLink link = [repository, installmentId](QString quickbooksPaymentId,
                                                             QuickBooksPaymentLinkDetails details) {
        return repository->linkInstallmentQuickBooksPayment(installmentId, quickbooksPaymentId, details);
    };
    auto picked = pickAndLinkQbCandidate(context, load, link);
    co_return co_await std::move(picked);
}

QCoro::Task<bool> showLinkQbPaymentPicker(QWidget* context, state::ProviderContainer& container,
                                          QString paymentId) {
    std::shared_ptr<QuickBooksRepository> repository = container.read(quickBooksRepositoryProvider());
    const QbCandidateLoad load = [repository, paymentId] {
        return repository->candidateQuickBooksPayments(paymentId);
    };
    const QbCandidateLink link = [repository, paymentId](
                                     QString quickbooksPaymentId,
                                     QuickBooksPaymentLinkDetails details) -> QCoro::Task<void> {
        auto call = repository->createPaymentMapping(paymentId, quickbooksPaymentId, details);
        co_await std::move(call);
    };
    auto picked = pickAndLinkQbCandidate(context, load, link);
    co_return co_await std::move(picked);
}

}  // namespace hm
