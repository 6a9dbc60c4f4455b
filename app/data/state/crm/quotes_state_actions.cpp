// The send, share, deposit and approval actions of the quotes list's notifier.
#include "core/state/ref.h"
#include "data/json/json.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/quotes_state.h"

namespace hm {

QCoro::Task<Quote> QuotesNotifier::sendQuote(QString id, QuoteSendOptions options) {
    const auto self = shared_from_this();
    const QuoteCall call = [crm = repository(), id, options = std::move(options)] {
        return crm->sendQuote(id, options);
    };
    co_return co_await write<Quote>("Error sending quote: ", call);
}

QCoro::Task<Json> QuotesNotifier::quoteEmailPreview(QString id, QString type,
                                                    std::optional<QString> approverId,
                                                    std::optional<QString> comment,
                                                    std::optional<QString> customMessage,
                                                    std::optional<bool> sendPdf) {
    const auto self = shared_from_this();
    const MapCall call = [=, crm = repository()] {
        return crm->quoteEmailPreview(id, type, approverId, comment, customMessage, sendPdf);
    };
    co_return co_await runPreview("Error fetching quote email preview: ", call);
}

QCoro::Task<QString> QuotesNotifier::shareQuotePdf(QString id, QString fileName, bool includeDrawing,
                                                   QByteArray pdf, QString pricingMode,
                                                   std::optional<QDate> validUntil) {
    const auto self = shared_from_this();
    const auto crm = repository();
    co_return co_await crm->shareQuotePdf(std::move(id), std::move(fileName), includeDrawing, std::move(pdf),
                                          std::move(pricingMode), validUntil);
}

QCoro::Task<QString> QuotesNotifier::getQuoteAcceptLink(QString id) {
    const auto self = shared_from_this();
    const auto crm = repository();
    co_return co_await crm->getQuoteAcceptLink(std::move(id));
}

QCoro::Task<> QuotesNotifier::sendDepositRequest(QString id, QStringList cc, QString email) {
    const auto self = shared_from_this();
    const auto crm = repository();
    co_await crm->sendDepositRequest(std::move(id), std::move(cc), std::move(email));
}

QCoro::Task<Json> QuotesNotifier::depositRequestPreview(QString id) {
    const auto self = shared_from_this();
    const MapCall call = [crm = repository(), id] { return crm->depositRequestPreview(id); };
    co_return co_await runPreview("Error fetching deposit request preview: ", call);
}

QCoro::Task<QList<Json>> QuotesNotifier::getQuoteRawLineItems(QString id) {
    const auto self = shared_from_this();
    const auto crm = repository();
    co_return co_await crm->getQuoteRawLineItems(std::move(id));
}

QCoro::Task<Quote> QuotesNotifier::submitForApproval(QString id, std::optional<QString> approverId,
                                                     std::optional<QString> comment) {
    const auto self = shared_from_this();
    const QuoteCall call = [=, crm = repository()] {
        return crm->submitQuoteForApproval(id, approverId, comment);
    };
    co_return co_await write<Quote>("Error submitting quote for approval: ", call);
}

QCoro::Task<Quote> QuotesNotifier::approveQuote(QString id, std::optional<QString> comment) {
    const auto self = shared_from_this();
    const QuoteCall call = [=, crm = repository()] { return crm->approveQuote(id, comment); };
    co_return co_await write<Quote>("Error approving quote: ", call);
}

QCoro::Task<Quote> QuotesNotifier::rejectQuote(QString id, QString comment) {
    const auto self = shared_from_this();
    const QuoteCall call = [=, crm = repository()] { return crm->rejectQuote(id, comment); };
    co_return co_await write<Quote>("Error rejecting quote: ", call);
}

QCoro::Task<Quote> QuotesNotifier::markQuoteAsAccepted(QString id, QuoteAcceptOptions options) {
    const auto self = shared_from_this();
    const QuoteCall call = [crm = repository(), id, options = std::move(options)] {
        return crm->markQuoteAsAccepted(id, options);
    };
    co_return co_await write<Quote>("Error marking quote as accepted: ", call, Reload::started);
}

QCoro::Task<Quote> QuotesNotifier::cancelQuoteAcceptance(QString id, std::optional<QString> reason) {
    const auto self = shared_from_this();
    const QuoteCall call = [=, crm = repository()] { return crm->cancelQuoteAcceptance(id, reason); };
    co_return co_await write<Quote>("Error cancelling quote acceptance: ", call);
}

}  // namespace hm
