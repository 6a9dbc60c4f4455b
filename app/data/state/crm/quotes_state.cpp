#include "data/state/crm/quotes_state.h"

#include "data/json/json.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/project_lookups.h"
#include "data/state/crm/quote_lookups.h"

namespace hm {

void QuotesNotifier::rebuilt() {
    filter_ = QuotesFilter();
    projectId_.clear();
}

std::shared_ptr<CrmRepository> QuotesNotifier::repository() {
    return ref().read(crmRepositoryProvider());
}

QCoro::Task<QList<Quote>> QuotesNotifier::fetch() {
    const QuotesFilter filter = filter_;
    const std::optional<QString> projectId = textOrNone(projectId_);
    const auto crm = repository();
    const WholeList<Quote> quotes = co_await crm->getQuotes(projectId, filter.status);
    capped_ = quotes.capped;
    co_return applyQuoteClientFilters(quotes.items, filter);
}

QCoro::Task<> QuotesNotifier::setFilters(QuotesFilter filter, QString projectId) {
    const auto self = shared_from_this();
    filter_ = std::move(filter);
    projectId_ = std::move(projectId);
    co_await load();
}

QCoro::Task<> QuotesNotifier::refresh() {
    const auto self = shared_from_this();
    co_await load();
}

QCoro::Task<Quote> QuotesNotifier::createQuote(QuoteFields fields) {
    const auto self = shared_from_this();
    const QuoteCall call = [crm = repository(), fields = std::move(fields)] {
        return crm->createQuote(fields);
    };
    co_return co_await write<Quote>("Error creating quote: ", call, Reload::started);
}

QCoro::Task<Quote> QuotesNotifier::updateQuote(QString id, QString projectId, QuoteChanges changes) {
    const auto self = shared_from_this();
    if (!projectId.isEmpty()) changes.projectId = projectId;
    const QuoteCall call = [crm = repository(), id, changes = std::move(changes)] {
        return crm->updateQuote(id, changes);
    };
    co_return co_await write<Quote>("Error updating quote: ", call);
}

QCoro::Task<ApiActionResult> QuotesNotifier::deleteQuote(QString id) {
    const auto self = shared_from_this();
    const quint64 mark = life().mark();
    const Call remove = [crm = repository(), id] { return crm->deleteQuote(id); };
    const Outcome removal = co_await removeOptimistically(id, "Error deleting quote: ", remove);
    if (removal.error) co_return ApiActionResult::failed(removal.error);
    if (life().isCurrent(mark)) invalidateFamily(ref(), quotesListProvider);
    co_return ApiActionResult::succeeded();
}

QCoro::Task<Json> QuotesNotifier::runPreview(const char* failurePrefix, MapCall call) {
    const auto self = shared_from_this();
    std::exception_ptr error;
    try {
        Json preview = co_await call();
        co_return preview;
    } catch (...) {
        error = std::current_exception();
    }
    logFailure(QString::fromLatin1(failurePrefix), error);
    co_return Json::object();
}

const state::AsyncNotifierProvider<QuotesNotifier> quotesProvider(state::ProviderOptions{
    QStringLiteral("quotesProvider"), false});

}  // namespace hm
