#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/crm/client_review.h"

namespace hm {

// The clients' reviews of the company: the list, moderation, statistics and the review settings.
class ClientReviewsDataSource : public BaseDataSource {
public:
    explicit ClientReviewsDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

    // The whole list of one request; "featured" is sent only to ask for featured reviews.
    QCoro::Task<QList<ClientReview>> getReviews(std::optional<QString> clientId = std::nullopt,
                                                bool featured = false,
                                                std::optional<QString> status = std::nullopt) const;
    QCoro::Task<ClientReviewStatistics> getStatistics() const;
    QCoro::Task<ReviewSettings> getSettings() const;
    // Sends the editable settings only; the values the backend sets itself stay out.
    QCoro::Task<void> updateSettings(ReviewSettings settings) const;
    QCoro::Task<void> sendTestInvitation() const;
    QCoro::Task<void> approve(QString id) const;
    // A missing reason is sent as null.
    QCoro::Task<void> reject(QString id, std::optional<QString> reason = std::nullopt) const;
    QCoro::Task<void> toggleFeatured(QString id) const;
    QCoro::Task<void> remove(QString id) const;
};

const state::Provider<std::shared_ptr<ClientReviewsDataSource>>& clientReviewsDataSourceProvider();

}  // namespace hm
