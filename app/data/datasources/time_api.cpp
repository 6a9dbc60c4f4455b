#include "data/datasources/time_api.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/json/json.h"
#include "data/json/json_reader.h"

namespace hm {
namespace {

Json crewTimeAnswer(const HttpResponse& response) {
    // Lists may come bare ("[...]") or wrapped ({"data": [...]}), so the body need not be an object.
    const Json& body = response.data;
    if (body.is_object() && body.contains("data")) return body["data"];
    return body;
}

QList<Json> crewTimeList(const HttpResponse& response) {
    const Json value = crewTimeAnswer(response);
    if (!value.is_array()) JsonReader::throwType("data", "a list", &value);
    QList<Json> rows;
    for (const Json& row : value) rows.append(row);
    return rows;
}

Json crewTimeObject(const HttpResponse& response) {
    Json value = crewTimeAnswer(response);
    if (!value.is_object()) JsonReader::throwType("data", "an object", &value);
    return value;
}

int crewTimeListLength(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array())
        JsonReader::throwType(key, "a list", it == object.end() ? nullptr : &*it);
    return int(it->size());
}

}  // namespace

TimeApi::TimeApi(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<NearbyJob>> TimeApi::nearbyJobs(std::optional<double> latitude,
                                                  std::optional<double> longitude,
                                                  std::optional<double> accuracy) const {
    QueryBuilder query;
    if (latitude) query.add(QStringLiteral("latitude"), *latitude);
    if (longitude) query.add(QStringLiteral("longitude"), *longitude);
    if (accuracy) query.add(QStringLiteral("accuracy"), *accuracy);
    auto call = get(QStringLiteral("/time-entries/nearby-jobs"), query.build());
    const HttpResponse response = co_await std::move(call);
    co_return convertAll<NearbyJob>(crewTimeList(response));
}

QCoro::Task<std::optional<TimeApi::CrewResult>> TimeApi::switchJob(Json body) const {
    auto call = post(QStringLiteral("/time-entries/switch"), std::move(body));
    const HttpResponse response = co_await std::move(call);
    const Json answer = crewTimeAnswer(response);
    if (!answer.is_object()) co_return std::nullopt;
    const auto entries = answer.find("entries");
    const auto skipped = answer.find("skipped_user_ids");
    if (entries == answer.end() || skipped == answer.end() || !entries->is_array() || !skipped->is_array())
        co_return std::nullopt;
    co_return CrewResult{int(entries->size()), int(skipped->size())};
}

QCoro::Task<TimeApi::CrewResult> TimeApi::crew(QString action, Json body) const {
    auto call = post(QStringLiteral("/time-entries/crew/") + action, std::move(body));
    const HttpResponse response = co_await std::move(call);
    const Json answer = crewTimeObject(response);
    co_return CrewResult{crewTimeListLength(answer, "entries"),
                         crewTimeListLength(answer, "skipped_user_ids")};
}

QCoro::Task<QList<Json>> TimeApi::crewList() const {
    auto call = get(QStringLiteral("/time-entries/crew"));
    const HttpResponse response = co_await std::move(call);
    co_return crewTimeList(response);
}

QCoro::Task<Json> TimeApi::timesheets(QDate week) const {
    auto call =
        get(QStringLiteral("/timesheets"), QueryBuilder().add(QStringLiteral("week"), ymd(week)).build());
    const HttpResponse response = co_await std::move(call);
    co_return crewTimeObject(response);
}

QCoro::Task<Json> TimeApi::approve(QString week, QList<qint64> userIds) const {
    Json ids = Json::array();
    for (const qint64 id : userIds) ids.push_back(id);
    Json body = BodyBuilder().set("week", week).set("user_ids", ids);
    auto call = post(QStringLiteral("/timesheets/approve"), std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return crewTimeObject(response);
}

QCoro::Task<void> TimeApi::reopen(QString week, qint64 userId) const {
    Json body = BodyBuilder().set("week", week).set("user_id", userId);
    auto call = post(QStringLiteral("/timesheets/reopen"), std::move(body));
    co_await std::move(call);
}

QCoro::Task<Json> TimeApi::policy() const {
    auto call = get(QStringLiteral("/time-policy"));
    const HttpResponse response = co_await std::move(call);
    co_return crewTimeObject(response);
}

QCoro::Task<Json> TimeApi::savePolicy(Json body) const {
    auto call = put(QStringLiteral("/time-policy"), std::move(body));
    const HttpResponse response = co_await std::move(call);
    co_return crewTimeObject(response);
}

QCoro::Task<QList<Json>> TimeApi::holidays(int year) const {
    auto call = get(QStringLiteral("/holidays"), QueryBuilder().add(QStringLiteral("year"), year).build());
    const HttpResponse response = co_await std::move(call);
    co_return crewTimeList(response);
}

QCoro::Task<void> TimeApi::addHoliday(QString date, QString name) const {
    Json body = BodyBuilder().set("date", date).set("name", name);
    auto call = post(QStringLiteral("/holidays"), std::move(body));
    co_await std::move(call);
}

QCoro::Task<void> TimeApi::deleteHoliday(QString id) const {
    auto call = del(QStringLiteral("/holidays/") + segment(id));
    co_await std::move(call);
}

QCoro::Task<QList<Json>> TimeApi::timeOff() const {
    auto call = get(QStringLiteral("/time-off"));
    const HttpResponse response = co_await std::move(call);
    co_return crewTimeList(response);
}

QCoro::Task<void> TimeApi::requestTimeOff(Json body) const {
    auto call = post(QStringLiteral("/time-off"), std::move(body));
    co_await std::move(call);
}

QCoro::Task<void> TimeApi::decideTimeOff(QString id, QString status) const {
    Json body = BodyBuilder().set("status", status);
    auto call =
        patch(QStringLiteral("/time-off/") + segment(id) + QStringLiteral("/decide"), std::move(body));
    co_await std::move(call);
}

QCoro::Task<void> TimeApi::cancelTimeOff(QString id) const {
    auto call = del(QStringLiteral("/time-off/") + segment(id));
    co_await std::move(call);
}

QCoro::Task<Json> TimeApi::balance() const {
    auto call = get(QStringLiteral("/time-off/balance"));
    const HttpResponse response = co_await std::move(call);
    co_return crewTimeObject(response);
}

const state::Provider<std::shared_ptr<TimeApi>>& timeApiProvider() {
    static const state::Provider<std::shared_ptr<TimeApi>> provider(
        [](state::Ref& ref) { return std::make_shared<TimeApi>(ref.watch(apiClientProvider())); });
    return provider;
}

}  // namespace hm
