#include "data/state/crm/quote_lookups.h"

#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/repositories/crm_repository.h"
#include "data/state/crm/holder_life.h"

namespace hm {

const state::FutureProviderFamily<QList<Quote>, QuotesListKey> quotesListProvider(
    [](state::Ref& ref, const QuotesListKey& key) -> QCoro::Task<QList<Quote>> {
        const auto repository = watchCompanyCrmRepository(ref);
        const std::optional<QString> projectId = textOrNone(key.projectId);
        const std::optional<QString> clientId = textOrNone(key.clientId);
        const WholeList<Quote> quotes = co_await repository->getQuotes(projectId, std::nullopt, clientId);
        co_return QList<Quote>(quotes.items);
    },
    state::ProviderOptions{QStringLiteral("quotesListProvider"), false});

const state::FutureProviderFamily<Quote, QString> quoteDetailProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<Quote> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getQuote(id);
    },
    state::ProviderOptions{QStringLiteral("quoteDetailProvider"), true});

const state::FutureProviderFamily<QList<QuoteApprovalHistory>, QString> quoteApprovalHistoryProvider(
    [](state::Ref& ref, const QString& id) -> QCoro::Task<QList<QuoteApprovalHistory>> {
        const auto repository = watchCompanyCrmRepository(ref);
        co_return co_await repository->getQuoteApprovalHistory(id);
    },
    state::ProviderOptions{QStringLiteral("quoteApprovalHistoryProvider"), true});

namespace {
const UserScopedRegistration quotesListRegistration(quotesListProvider);
}

}  // namespace hm
