#include "data/datasources/service_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/json/json_reader.h"

namespace hm {
namespace {

QString callPath(const QString& id, const QString& tail = {}) {
    return QStringLiteral("/service-calls/") + BaseDataSource::segment(id) + tail;
}

QCoro::Task<ServiceCall> callOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return ServiceCall(answers::dataMap(response));
}

QCoro::Task<QString> textOf(QCoro::Task<HttpResponse> call, const char* key) {
    const HttpResponse response = co_await std::move(call);
    co_return answers::requiredText(answers::dataMap(response), key);
}

}  // namespace

ServiceDataSource::ServiceDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

QCoro::Task<std::vector<ServiceCall>> ServiceDataSource::list(QString statuses, bool mine) const {
    QueryBuilder query;
    query.add(QStringLiteral("status"), statuses);
    if (mine) query.add(QStringLiteral("mine"), 1);
    auto call = BaseDataSource::get(QStringLiteral("/service-calls"), query);
    return answers::wrappedRowsOf<ServiceCall>(std::move(call));
}

QCoro::Task<ServiceCall> ServiceDataSource::get(QString id) const {
    auto call = BaseDataSource::get(callPath(id));
    return callOf(std::move(call));
}

QCoro::Task<ServiceCall> ServiceDataSource::create(Json body) const {
    auto call = post(QStringLiteral("/service-calls"), std::move(body));
    return callOf(std::move(call));
}

QCoro::Task<ServiceDataSource::Dispatched> ServiceDataSource::dispatch(QString id, Json body) const {
    auto call = post(callPath(id, QStringLiteral("/dispatch")), std::move(body));
    const HttpResponse response = co_await std::move(call);
    Json data = answers::dataMap(response);
    QStringList conflicts = answers::textForms(data, "conflicts");
    co_return Dispatched{ServiceCall(std::move(data)), std::move(conflicts)};
}

QCoro::Task<ServiceDataSource::OnTheWay> ServiceDataSource::onTheWay(QString id) const {
    auto call = post(callPath(id, QStringLiteral("/on-the-way")));
    const HttpResponse response = co_await std::move(call);
    Json data = answers::dataMap(response);
    QString sms = JsonReader(data).textOr("sms", {});
    co_return OnTheWay{ServiceCall(std::move(data)), std::move(sms)};
}

QCoro::Task<ServiceCall> ServiceDataSource::arrive(QString id, Json body) const {
    auto call = post(callPath(id, QStringLiteral("/arrive")), std::move(body));
    return callOf(std::move(call));
}

QCoro::Task<ServiceDataSource::Completed> ServiceDataSource::complete(QString id, Json body) const {
    auto call = post(callPath(id, QStringLiteral("/complete")), std::move(body));
    const HttpResponse response = co_await std::move(call);
    Json data = answers::dataMap(response);
    std::optional<ServiceCall> next;
    if (const Json* value = ResponseEnvelope::find(data, "next_call"); value && value->is_object())
        next = ServiceCall(*value);
    co_return Completed{ServiceCall(std::move(data)), std::move(next)};
}

QCoro::Task<ServiceCall> ServiceDataSource::cancel(QString id) const {
    auto call = post(callPath(id, QStringLiteral("/cancel")));
    return callOf(std::move(call));
}

QCoro::Task<QString> ServiceDataSource::toJob(QString id) const {
    auto call = post(callPath(id, QStringLiteral("/job")));
    return textOf(std::move(call), "project_id");
}

QCoro::Task<ServiceCall> ServiceDataSource::invoice(ServiceCall serviceCall,
                                                    QList<QPair<QString, double>> lines) const {
    Json items = Json::array();
    for (const auto& [description, unitPrice] : lines)
        items.push_back(
            {{"description", description.toStdString()}, {"quantity", 1}, {"unit_price", unitPrice}});
    auto call =
        post(callPath(serviceCall.id(), QStringLiteral("/bill")), Json{{"line_items", std::move(items)}});
    return callOf(std::move(call));
}

QCoro::Task<QString> ServiceDataSource::paymentLink(QString id) const {
    auto call = post(callPath(id, QStringLiteral("/pay-link")));
    return textOf(std::move(call), "url");
}

QCoro::Task<void> ServiceDataSource::sign(QString activityId, QString signature, QString customerName) const {
    Json body = BodyBuilder().set("signature", signature).set("customer_name", customerName);
    auto call = post(QStringLiteral("/activities/") + segment(activityId) + QStringLiteral("/signature"),
                     std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<Json> ServiceDataSource::day(QString date) const {
    auto call =
        BaseDataSource::get(QStringLiteral("/service/day"), QueryBuilder().add(QStringLiteral("date"), date));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ServiceDataSource::route(QString date) const {
    auto call = post(QStringLiteral("/service/route"), BodyBuilder().set("date", date).build());
    return answers::dataMapOf(std::move(call));
}

ServicePlansDataSource::ServicePlansDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<Json> ServicePlansDataSource::plans() const {
    auto call = get(QStringLiteral("/service-plans"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ServicePlansDataSource::savePlan(std::optional<QString> id, Json body) const {
    auto call = id ? put(QStringLiteral("/service-plans/") + segment(*id), std::move(body))
                   : post(QStringLiteral("/service-plans"), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<void> ServicePlansDataSource::retirePlan(QString id) const {
    auto call = del(QStringLiteral("/service-plans/") + segment(id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<qint64> ServicePlansDataSource::adjustPrices(double percent) const {
    auto call =
        post(QStringLiteral("/service-plans/adjust-prices"), BodyBuilder().set("percent", percent).build());
    const HttpResponse response = co_await std::move(call);
    co_return JsonReader(answers::dataMap(response)).truncInt("plans");
}

QCoro::Task<QString> ServicePlansDataSource::signupLink(QString planId, QString clientId) const {
    auto call = post(QStringLiteral("/service-plans/") + segment(planId) + QStringLiteral("/signup-link"),
                     BodyBuilder().set("client_id", clientId).build());
    return textOf(std::move(call), "url");
}

QCoro::Task<QList<Json>> ServicePlansDataSource::memberships() const {
    auto call = get(QStringLiteral("/service-plans/memberships"));
    return answers::dataRowsOf(std::move(call));
}

QCoro::Task<Json> ServicePlansDataSource::cancelMembership(QString id) const {
    auto call = post(QStringLiteral("/service-plans/memberships/") + segment(id) + QStringLiteral("/cancel"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QList<Json>> ServicePlansDataSource::equipment(std::optional<QString> addressKey,
                                                           QString clientId) const {
    QueryBuilder query;
    query.add(QStringLiteral("client_id"), clientId).opt(QStringLiteral("address_key"), addressKey);
    auto call = get(QStringLiteral("/service/equipment"), query);
    return answers::dataRowsOf(std::move(call));
}

QCoro::Task<Json> ServicePlansDataSource::saveEquipment(std::optional<QString> id, Json body) const {
    auto call = id ? put(QStringLiteral("/service/equipment/") + segment(*id), std::move(body))
                   : post(QStringLiteral("/service/equipment"), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<void> ServicePlansDataSource::setCallEquipment(QString callId,
                                                           std::optional<QString> equipmentId) const {
    auto call = put(callPath(callId, QStringLiteral("/equipment")),
                    BodyBuilder().always("equipment_id", equipmentId).build());
    return answers::nothingOf(std::move(call));
}

QCoro::Task<Json> ServicePlansDataSource::readLabel(QByteArray photo, QString filename) const {
    MultipartBody form;
    form.addBytes(QStringLiteral("photo"), filename, photo);
    auto call = postForm(QStringLiteral("/service/equipment/read-label"), std::move(form));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> ServicePlansDataSource::site(QString key) const {
    auto call = get(QStringLiteral("/service/sites/") + segment(key));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<ServiceDataSource>>& serviceDataSourceProvider() {
    static const state::Provider<std::shared_ptr<ServiceDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<ServiceDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

const state::Provider<std::shared_ptr<ServicePlansDataSource>>& servicePlansDataSourceProvider() {
    static const state::Provider<std::shared_ptr<ServicePlansDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<ServicePlansDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
