#include "data/datasources/client_reviews_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/datasources/body_builder.h"

namespace hm {

namespace {

using Env = ResponseEnvelope;

// The record under `key`, in the success envelope or not, or the object itself when it has no `key`.
Json recordUnder(const HttpResponse& response, std::string_view key) {
    const Json reached = Env::unwrapSuccess(Env::body(response.data));
    const Json* named = Env::find(reached, key);
    const Json& record = named && !named->is_null() ? *named : reached;
    if (!record.is_object()) Env::typeFailure(key, "expected an object");
    return record;
}

}  // namespace

QCoro::Task<QList<ClientReview>> ClientReviewsDataSource::getReviews(std::optional<QString> clientId,
                                                                     bool featured,
                                                                     std::optional<QString> status) const {
    QueryBuilder query;
    query.opt(QStringLiteral("client_id"), clientId).opt(QStringLiteral("status"), status);
    if (featured) query.add(QStringLiteral("featured"), true);
    const QString path = QStringLiteral("/client-reviews");
    const HttpResponse response = co_await get(path, query);
    co_return convertAll<ClientReview>(answers::requiredMapList(answers::body(response), "data"));
}

QCoro::Task<ClientReviewStatistics> ClientReviewsDataSource::getStatistics() const {
    const QString path = QStringLiteral("/client-reviews/statistics");
    const HttpResponse response = co_await get(path);
    co_return ClientReviewStatistics::fromJson(recordUnder(response, "statistics"));
}

QCoro::Task<ReviewSettings> ClientReviewsDataSource::getSettings() const {
    const QString path = QStringLiteral("/client-reviews/settings");
    const HttpResponse response = co_await get(path);
    co_return ReviewSettings::fromJson(recordUnder(response, "settings"));
}

QCoro::Task<void> ClientReviewsDataSource::updateSettings(ReviewSettings settings) const {
    const Json body = BodyBuilder()
                          .always("google_place_id", settings.googlePlaceId)
                          .set("review_request_enabled", settings.reviewRequestEnabled)
                          .set("review_request_delay_hours", settings.reviewRequestDelayHours)
                          .set("review_minimum_rating", settings.reviewMinimumRating)
                          .set("review_auto_ticket_enabled", settings.reviewAutoTicketEnabled)
                          .set("review_widget_enabled", settings.reviewWidgetEnabled)
                          .always("review_custom_message", settings.reviewCustomMessage)
                          .set("review_widget_theme", settings.reviewWidgetTheme)
                          .always("review_widget_layout", settings.reviewWidgetLayout)
                          .always("review_widget_max_reviews", settings.reviewWidgetMaxReviews)
                          .always("review_widget_show_rating", settings.reviewWidgetShowRating)
                          .always("review_widget_show_date", settings.reviewWidgetShowDate)
                          .always("review_email_subject", settings.reviewEmailSubject);
    const QString path = QStringLiteral("/client-reviews/settings");
    co_await put(path, body);
}

QCoro::Task<void> ClientReviewsDataSource::sendTestInvitation() const {
    const QString path = QStringLiteral("/client-reviews/send-test-invitation");
    co_await post(path);
}

QCoro::Task<void> ClientReviewsDataSource::approve(QString id) const {
    const QString path = ApiConstants::clientReviewApprove(id);
    co_await post(path);
}

QCoro::Task<void> ClientReviewsDataSource::reject(QString id, std::optional<QString> reason) const {
    const QString path = ApiConstants::clientReviewReject(id);
    co_await post(path, BodyBuilder().always("reason", reason).build());
}

QCoro::Task<void> ClientReviewsDataSource::toggleFeatured(QString id) const {
    const QString path = ApiConstants::clientReviewToggleFeatured(id);
    co_await post(path);
}

QCoro::Task<void> ClientReviewsDataSource::remove(QString id) const {
    const QString path = ApiConstants::clientReviewById(id);
    co_await del(path);
}

const state::Provider<std::shared_ptr<ClientReviewsDataSource>>& clientReviewsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<ClientReviewsDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<ClientReviewsDataSource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("clientReviewsDataSourceProvider")});
    return provider;
}

}  // namespace hm
