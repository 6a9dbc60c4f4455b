#include "data/state/crm/client_reviews_state.h"

#include "core/state/ref.h"
#include "data/datasources/client_reviews_datasource.h"

namespace hm {

const state::FutureProviderFamily<QList<ClientReview>, ClientReviewsKey> clientReviewsProvider(
    [](state::Ref& ref, const ClientReviewsKey& key) -> QCoro::Task<QList<ClientReview>> {
        const auto source = ref.watch(clientReviewsDataSourceProvider());
        const std::optional<QString> clientId =
            key.clientId.isEmpty() ? std::nullopt : std::optional<QString>(key.clientId);
        const std::optional<QString> status =
            key.status.isEmpty() ? std::nullopt : std::optional<QString>(key.status);
        QList<ClientReview> reviews = co_await source->getReviews(clientId, key.featuredOnly, status);
        co_return reviews;
    },
    state::ProviderOptions{QStringLiteral("clientReviewsProvider"), true});

}  // namespace hm
