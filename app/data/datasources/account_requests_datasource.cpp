#include "data/datasources/account_requests_datasource.h"

#include "core/config/api_constants.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/body_builder.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

// The server's confirmation: "message" of an object answer (which must be text when present).
std::optional<QString> confirmation(const HttpResponse& response) {
    const Json* message = response.data.is_object() ? Env::find(response.data, "message") : nullptr;
    if (!message || message->is_null()) return std::nullopt;
    if (!message->is_string()) Env::typeFailure("message", "expected text");
    return QString::fromStdString(message->get<std::string>());
}

// The changelog answer's object: its "data" when that is an object, else the body (which must be one).
Json changelogData(const HttpResponse& response) {
    return Env::dataIfObject(Env::body(response.data));
}

template <class T>
const state::Provider<std::shared_ptr<T>>& sourceProvider(const char* name) {
    static const state::Provider<std::shared_ptr<T>> provider(
        [](state::Ref& ref) { return std::make_shared<T>(ref.watch(apiClientProvider())); },
        {QString::fromLatin1(name)});
    return provider;
}

}  // namespace

QCoro::Task<std::optional<QString>> AccessRequestDataSource::requestAccess(
    std::optional<QString> permission) const {
    const Json body = BodyBuilder().nonEmpty("permission", permission);
    const HttpResponse response = co_await post(QStringLiteral("/access-requests"), body);
    co_return confirmation(response);
}

QCoro::Task<std::optional<QString>> AccessRequestDataSource::decide(QString accessRequestId,
                                                                    bool approve) const {
    const Json body = BodyBuilder().set("approve", approve);
    const QString path =
        QStringLiteral("/access-requests/") + segment(accessRequestId) + QStringLiteral("/decide");
    const HttpResponse response = co_await post(path, body);
    co_return confirmation(response);
}

QCoro::Task<QList<AppNotification>> NotificationDataSource::getNotifications() const {
    const HttpResponse response = co_await get(QStringLiteral("/notifications"));
    const Json& body = response.data;
    const Json* list = body.is_array() ? &body : Env::find(Env::body(body), "data");
    if (!list || !list->is_array()) Env::typeFailure("data", "expected a list");
    co_return convertAll<AppNotification>(Env::list(list));
}

QCoro::Task<void> NotificationDataSource::markAsRead(QString id) const {
    co_await put(ApiConstants::markNotificationAsRead(id));
}

QCoro::Task<void> NotificationDataSource::markAllAsRead() const {
    co_await put(QStringLiteral("/notifications/read-all"));
}

QCoro::Task<void> NotificationDataSource::deleteNotification(QString id) const {
    co_await del(ApiConstants::notificationById(id));
}

QCoro::Task<std::map<QString, ChangelogInteractionSummary>> ChangelogInteractionsDataSource::getSummaries(
    QStringList versions) const {
    QueryBuilder query;
    query.repeated(QStringLiteral("versions"), versions);
    const HttpResponse response = co_await get(QStringLiteral("/changelog/interactions"), query);
    std::map<QString, ChangelogInteractionSummary> summaries;
    const Json data = changelogData(response);
    for (const auto& [version, summary] : data.items()) {
        if (!summary.is_object()) Env::typeFailure(version, "expected an object");
        summaries.emplace(QString::fromStdString(version), ChangelogInteractionSummary::fromJson(summary));
    }
    co_return summaries;
}

QCoro::Task<ChangelogInteractionSummary> ChangelogInteractionsDataSource::updateComment(
    QString version, std::optional<QString> comment) const {
    const Json body = BodyBuilder().always("comment", comment);
    const HttpResponse response = co_await put(ApiConstants::changelogInteractionComment(version), body);
    co_return ChangelogInteractionSummary::fromJson(changelogData(response));
}

QCoro::Task<ChangelogInteractionSummary> ChangelogInteractionsDataSource::updateReaction(
    QString version, std::optional<QString> reaction) const {
    const Json body = BodyBuilder().always("reaction", reaction);
    const HttpResponse response = co_await put(ApiConstants::changelogInteractionReaction(version), body);
    co_return ChangelogInteractionSummary::fromJson(changelogData(response));
}

const state::Provider<std::shared_ptr<AccessRequestDataSource>>& accessRequestDataSourceProvider() {
    return sourceProvider<AccessRequestDataSource>("accessRequestDataSourceProvider");
}

const state::Provider<std::shared_ptr<NotificationDataSource>>& notificationDataSourceProvider() {
    return sourceProvider<NotificationDataSource>("notificationDataSourceProvider");
}

const state::Provider<std::shared_ptr<ChangelogInteractionsDataSource>>&
changelogInteractionsDataSourceProvider() {
    return sourceProvider<ChangelogInteractionsDataSource>("changelogInteractionsDataSourceProvider");
}

}  // namespace hm
