#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/async_notifier_provider.h"
#include "data/datasources/crm_datasource.h"
#include "data/models/api_action_result.h"
#include "data/state/crm/crm_list_notifier.h"
#include "data/state/crm/quotes_filter.h"

namespace hm {

// The quotes list: every quote of the company (or of one job) fetched, then filtered and sorted on the
// client; the writes on a quote and its send, share, deposit and approval actions. Loads are numbered so
// that only the newest one publishes. A company change reloads it with the default filter and no job.
class QuotesNotifier : public CrmListNotifier<Quote> {
public:
    // `projectId` empty: every quote of the company.
    QCoro::Task<> setFilters(QuotesFilter filter, QString projectId);
    QCoro::Task<> refresh();
    const QuotesFilter& filter() const { return filter_; }
    // The last load stopped at the data source's page cap: the list misses the backend's later quotes.
    bool capped() const { return capped_; }

    // Returns before the reload that follows it has finished. A failure is logged and reaches the caller.
    QCoro::Task<Quote> createQuote(QuoteFields fields);
    // Returns after the reload. A failure is logged and reaches the caller.
    QCoro::Task<Quote> updateQuote(QString id, QString projectId, QuoteChanges changes);
    // Takes the quote off the list at once and puts the list back when the backend refuses; never throws.
    QCoro::Task<ApiActionResult> deleteQuote(QString id);

    // ---- actions (the calling screens own the dialogs and refresh the quote's own holders)
    QCoro::Task<Quote> sendQuote(QString id, QuoteSendOptions options);
    // Empty (logged) when the preview fails.
    QCoro::Task<Json> quoteEmailPreview(QString id, QString type,
                                        std::optional<QString> approverId = std::nullopt,
                                        std::optional<QString> comment = std::nullopt,
                                        std::optional<QString> customMessage = std::nullopt,
                                        std::optional<bool> sendPdf = std::nullopt);
    QCoro::Task<QString> shareQuotePdf(QString id, QString fileName, bool includeDrawing, QByteArray pdf,
                                       QString pricingMode, std::optional<QDate> validUntil = std::nullopt);
    QCoro::Task<QString> getQuoteAcceptLink(QString id);
    QCoro::Task<> sendDepositRequest(QString id, QStringList cc, QString email);
    // Empty (logged) when the preview fails.
    QCoro::Task<Json> depositRequestPreview(QString id);
    QCoro::Task<QList<Json>> getQuoteRawLineItems(QString id);
    QCoro::Task<Quote> submitForApproval(QString id, std::optional<QString> approverId = std::nullopt,
                                         std::optional<QString> comment = std::nullopt);
    QCoro::Task<Quote> approveQuote(QString id, std::optional<QString> comment = std::nullopt);
    QCoro::Task<Quote> rejectQuote(QString id, QString comment);
    // Returns at once; the list reload it starts finishes later.
    QCoro::Task<Quote> markQuoteAsAccepted(QString id, QuoteAcceptOptions options = {});
    QCoro::Task<Quote> cancelQuoteAcceptance(QString id, std::optional<QString> reason = std::nullopt);

protected:
    QCoro::Task<QList<Quote>> fetch() override;
    void rebuilt() override;

private:
    using QuoteCall = std::function<QCoro::Task<Quote>()>;
    using MapCall = std::function<QCoro::Task<Json>()>;

    std::shared_ptr<CrmRepository> repository();
    // A preview: its map, or an empty object (logged) on failure.
    QCoro::Task<Json> runPreview(const char* failurePrefix, MapCall call);

    QuotesFilter filter_;
    QString projectId_;
    bool capped_ = false;
};

extern const state::AsyncNotifierProvider<QuotesNotifier> quotesProvider;

}  // namespace hm
