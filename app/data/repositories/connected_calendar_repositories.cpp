#include "data/repositories/connected_calendar_repositories.h"

#include "core/network/http_client.h"
#include "data/datasources/answer_tasks.h"
#include "data/json/json_reader.h"
#include "data/repositories/direct_request.h"

namespace hm {
namespace {

Json idList(const QStringList& ids) {
    Json out = Json::array();
    for (const QString& id : ids) out.push_back(id.toStdString());
    return out;
}

bool exactlyTrue(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

template <class T>
std::vector<T> listUnder(const Json& object, const char* key) {
    return JsonReader(object).listOf<T>(key);
}

QString requiredUrl(const Json& object) {
    return answers::requiredText(object, "url");
}

}  // namespace

GoogleCalendarRepository::GoogleCalendarRepository(std::shared_ptr<HttpClient> client,
                                                   std::optional<QString> companyId)
    : client_(std::move(client)), companyId_(std::move(companyId)) {}

QueryParameters GoogleCalendarRepository::withCompany(QueryParameters query) const {
    if (companyId_) query.append({QStringLiteral("company_id"), *companyId_});
    return query;
}

Json GoogleCalendarRepository::withCompany(Json body) const {
    if (companyId_) body["company_id"] = companyId_->toStdString();
    return body;
}

QCoro::Task<GoogleCalendarRepository::Status> GoogleCalendarRepository::getStatus() const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/google-calendar/status"), {},
                           withCompany(QueryParameters{}));
    const HttpResponse response = co_await std::move(call);
    const Json payload = answers::dataOrBody(response);
    co_return Status{listUnder<GoogleCalendarAccount>(payload, "accounts"),
                     exactlyTrue(payload, "connected")};
}

QCoro::Task<std::vector<GoogleCalendarEvent>> GoogleCalendarRepository::getEvents(QString startDate,
                                                                                  QString endDate) const {
    QueryParameters query{{QStringLiteral("start_date"), startDate}, {QStringLiteral("end_date"), endDate}};
    auto call = sendDirect(client_, "GET", QStringLiteral("/google-calendar/events"), {}, withCompany(query));
    const HttpResponse response = co_await std::move(call);
    const Json& body = answers::body(response);
    auto data = body.find("data");
    if (data == body.end() || data->is_null()) co_return std::vector<GoogleCalendarEvent>{};
    co_return listUnder<GoogleCalendarEvent>(*data, "events");
}

QCoro::Task<std::vector<GoogleCalendarAccountCalendars>> GoogleCalendarRepository::listAllCalendars() const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/google-calendar/calendars"), {},
                           withCompany(QueryParameters{}));
    const HttpResponse response = co_await std::move(call);
    co_return listUnder<GoogleCalendarAccountCalendars>(answers::dataOrBody(response), "accounts");
}

QCoro::Task<void> GoogleCalendarRepository::updateSelectedCalendars(QString accountId,
                                                                    QStringList calendarIds) const {
    Json body = {{"account_id", accountId.toStdString()}, {"calendars", idList(calendarIds)}};
    auto call = sendDirect(client_, "PUT", QStringLiteral("/google-calendar/calendars"),
                           withCompany(std::move(body)));
    co_await std::move(call);
}

QCoro::Task<Json> GoogleCalendarRepository::updateSyncSettings(SyncSettings s) const {
    Json body = {
        {"account_id", s.accountId.toStdString()},
        {"sync_to_google", s.syncToGoogle},
        {"sync_calendar_id", s.syncCalendarId ? Json(s.syncCalendarId->toStdString()) : Json(nullptr)}};
    if (s.syncScope) body["sync_scope"] = s.syncScope->toStdString();
    if (s.eventVisibility) body["event_visibility"] = s.eventVisibility->toStdString();
    if (s.visibleToTeam) body["visible_to_team"] = *s.visibleToTeam;
    if (s.visibleToUserIds)
        body["visible_to_user_ids"] = *s.visibleToUserIds;
    else if (s.clearVisibleUserIds)
        body["visible_to_user_ids"] = nullptr;
    auto call = sendDirect(client_, "PUT", QStringLiteral("/google-calendar/sync-settings"),
                           withCompany(std::move(body)));
    const HttpResponse response = co_await std::move(call);
    co_return Json(response.data);
}

QCoro::Task<QString> GoogleCalendarRepository::getAuthUrl(std::optional<QString> redirectAfter) const {
    QueryParameters query;
    if (redirectAfter) query.append({QStringLiteral("redirect_after"), *redirectAfter});
    auto call =
        sendDirect(client_, "GET", QStringLiteral("/google-calendar/auth-url"), {}, withCompany(query));
    const HttpResponse response = co_await std::move(call);
    co_return requiredUrl(answers::dataMap(response));
}

QCoro::Task<void> GoogleCalendarRepository::disconnect(std::optional<QString> accountId,
                                                       bool removeEvents) const {
    Json body = Json::object();
    if (accountId) body["account_id"] = accountId->toStdString();
    body = withCompany(std::move(body));
    body["remove_events"] = removeEvents;
    auto call = sendDirect(client_, "DELETE", QStringLiteral("/google-calendar/disconnect"), std::move(body));
    co_await std::move(call);
}

const GoogleCalendarRepositoryFamily& googleCalendarRepositoryProvider() {
    static const GoogleCalendarRepositoryFamily family([](state::Ref& ref, const QString& companyId) {
        std::optional<QString> company;
        if (!companyId.isEmpty()) company = companyId;
        return std::make_shared<GoogleCalendarRepository>(watchDirectClient(ref), company);
    });
    return family;
}

MicrosoftCalendarRepository::MicrosoftCalendarRepository(std::shared_ptr<HttpClient> client)
    : client_(std::move(client)) {}

QCoro::Task<MicrosoftCalendarRepository::Status> MicrosoftCalendarRepository::getStatus() const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/microsoft-calendar/status"));
    const HttpResponse response = co_await std::move(call);
    const Json payload = answers::dataOrBody(response);
    auto configured = payload.find("configured");
    const bool notConfigured =
        configured != payload.end() && configured->is_boolean() && !configured->get<bool>();
    co_return Status{listUnder<MicrosoftCalendarAccount>(payload, "accounts"), !notConfigured,
                     exactlyTrue(payload, "connected")};
}

QCoro::Task<std::vector<MicrosoftCalendarAccountCalendars>> MicrosoftCalendarRepository::listAllCalendars()
    const {
    auto call = sendDirect(client_, "GET", QStringLiteral("/microsoft-calendar/calendars"));
    const HttpResponse response = co_await std::move(call);
    co_return listUnder<MicrosoftCalendarAccountCalendars>(answers::dataOrBody(response), "accounts");
}

QCoro::Task<void> MicrosoftCalendarRepository::updateSelectedCalendars(QString accountId,
                                                                       QStringList calendarIds) const {
    Json body = {{"account_id", accountId.toStdString()}, {"calendars", idList(calendarIds)}};
    auto call = sendDirect(client_, "PUT", QStringLiteral("/microsoft-calendar/calendars"), std::move(body));
    co_await std::move(call);
}

QCoro::Task<void> MicrosoftCalendarRepository::updateSyncSettings(QString accountId,
                                                                  std::optional<QString> syncCalendarId,
                                                                  bool syncToMicrosoft,
                                                                  std::optional<QString> syncScope) const {
    Json body = {{"account_id", accountId.toStdString()},
                 {"sync_to_microsoft", syncToMicrosoft},
                 {"sync_calendar_id", syncCalendarId ? Json(syncCalendarId->toStdString()) : Json(nullptr)}};
    if (syncScope) body["sync_scope"] = syncScope->toStdString();
    auto call =
        sendDirect(client_, "PUT", QStringLiteral("/microsoft-calendar/sync-settings"), std::move(body));
    co_await std::move(call);
}

QCoro::Task<QString> MicrosoftCalendarRepository::getAuthUrl() const {
    QueryParameters query{{QStringLiteral("redirect_after"), QStringLiteral("hollowmere://mscal-callback")}};
    auto call = sendDirect(client_, "GET", QStringLiteral("/microsoft-calendar/auth-url"), {}, query);
    const HttpResponse response = co_await std::move(call);
    co_return requiredUrl(answers::dataOrBody(response));
}

QCoro::Task<void> MicrosoftCalendarRepository::disconnect(QString accountId, bool removeEvents) const {
    Json body = {{"account_id", accountId.toStdString()}, {"remove_events", removeEvents}};
    auto call =
        sendDirect(client_, "DELETE", QStringLiteral("/microsoft-calendar/disconnect"), std::move(body));
    co_await std::move(call);
}

const state::Provider<std::shared_ptr<MicrosoftCalendarRepository>>& microsoftCalendarRepositoryProvider() {
    static const state::Provider<std::shared_ptr<MicrosoftCalendarRepository>> provider([](state::Ref& ref) {
        return std::make_shared<MicrosoftCalendarRepository>(watchDirectClient(ref));
    });
    return provider;
}

const state::FutureProvider<MicrosoftCalendarRepository::Status>& microsoftCalendarStatusProvider() {
    static const state::FutureProvider<MicrosoftCalendarRepository::Status> provider(
        [](state::Ref& ref) -> QCoro::Task<MicrosoftCalendarRepository::Status> {
            const auto repository = ref.watch(microsoftCalendarRepositoryProvider());
            co_return co_await repository->getStatus();
        },
        state::ProviderOptions{QStringLiteral("microsoftCalendarStatusProvider"), true});
    return provider;
}

const state::FutureProvider<std::vector<MicrosoftCalendarAccountCalendars>>& microsoftCalendarsProvider() {
    static const state::FutureProvider<std::vector<MicrosoftCalendarAccountCalendars>> provider(
        [](state::Ref& ref) -> QCoro::Task<std::vector<MicrosoftCalendarAccountCalendars>> {
            const auto repository = ref.watch(microsoftCalendarRepositoryProvider());
            co_return co_await repository->listAllCalendars();
        },
        state::ProviderOptions{QStringLiteral("microsoftCalendarsProvider"), true});
    return provider;
}

}  // namespace hm
