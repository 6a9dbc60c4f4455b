#include "data/datasources/daily_log_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"
#include "data/json/json_reader.h"

namespace hm {
namespace {

QString dayPath(const QString& projectId, const QString& date, const QString& tail = {}) {
    return QStringLiteral("/projects/") + BaseDataSource::segment(projectId) +
           QStringLiteral("/daily-logs/") + BaseDataSource::segment(date) + tail;
}

QCoro::Task<DailyLogDay> dayOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return DailyLogDay(answers::dataMap(response));
}

QString collectionPath(const QString& projectId, const QString& collection, const QString& id = {}) {
    QString path = QStringLiteral("/projects/") + BaseDataSource::segment(projectId) + QLatin1Char('/') +
                   BaseDataSource::segment(collection);
    if (!id.isEmpty()) path += QLatin1Char('/') + BaseDataSource::segment(id);
    return path;
}

}  // namespace

DailyLogDataSource::DailyLogDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<DailyLogDay> DailyLogDataSource::show(QString projectId, QString date) const {
    auto call = get(dayPath(projectId, date));
    return dayOf(std::move(call));
}

QCoro::Task<DailyLogDay> DailyLogDataSource::save(QString projectId, QString date, Json changes) const {
    auto call = put(dayPath(projectId, date), std::move(changes));
    return dayOf(std::move(call));
}

QCoro::Task<DailyLogDay> DailyLogDataSource::sign(QString projectId, QString date) const {
    auto call = post(dayPath(projectId, date, QStringLiteral("/sign")));
    return dayOf(std::move(call));
}

QCoro::Task<DailyLogDay> DailyLogDataSource::dictate(QString projectId, QString date, QString text) const {
    auto call =
        post(dayPath(projectId, date, QStringLiteral("/dictation")), BodyBuilder().set("text", text).build());
    return dayOf(std::move(call));
}

QCoro::Task<DailyLogDay> DailyLogDataSource::copyPrevious(QString projectId, QString date) const {
    auto call = post(dayPath(projectId, date, QStringLiteral("/copy-previous")));
    return dayOf(std::move(call));
}

QCoro::Task<QString> DailyLogDataSource::clientSummary(QString projectId, QString date) const {
    auto call = post(dayPath(projectId, date, QStringLiteral("/client-summary")));
    const HttpResponse response = co_await std::move(call);
    co_return answers::requiredText(answers::dataMap(response), "text");
}

QCoro::Task<std::map<QString, QString>> DailyLogDataSource::translation(QString projectId, QString date,
                                                                        QString lang) const {
    auto call = get(dayPath(projectId, date, QStringLiteral("/translation")),
                    QueryBuilder().add(QStringLiteral("lang"), lang));
    const HttpResponse response = co_await std::move(call);
    const auto fields = JsonReader(answers::dataMap(response)).textMap("fields");
    co_return std::map<QString, QString>(fields.begin(), fields.end());
}

QCoro::Task<QByteArray> DailyLogDataSource::pdf(QString projectId, QString date, QString lang) const {
    const QString path = dayPath(projectId, date, QStringLiteral("/pdf"));
    return getBytes(path, QueryBuilder().add(QStringLiteral("lang"), lang));
}

QCoro::Task<QList<Json>> DailyLogDataSource::today() const {
    auto call = get(QStringLiteral("/daily-logs/today"));
    const HttpResponse response = co_await std::move(call);
    co_return answers::dataList(response, "jobs");
}

QCoro::Task<Json> DailyLogDataSource::classify(std::optional<QByteArray> photo,
                                               std::optional<QString> photoName,
                                               std::optional<QString> projectId,
                                               std::optional<QString> text) const {
    MultipartBody form;
    if (text) form.addField(QStringLiteral("text"), *text);
    if (projectId) form.addField(QStringLiteral("project_id"), *projectId);
    if (photo)
        form.addBytes(QStringLiteral("photo"), photoName.value_or(QStringLiteral("photo.jpg")), *photo);
    auto call = postForm(QStringLiteral("/capture/classify"), std::move(form));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> DailyLogDataSource::commit(Json body) const {
    auto call = post(QStringLiteral("/capture/commit"), std::move(body));
    return answers::dataMapOf(std::move(call));
}

FieldRecordsDataSource::FieldRecordsDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<Json> FieldRecordsDataSource::list(QString projectId, QString collection, int page) const {
    auto call = get(collectionPath(projectId, collection), QueryBuilder().add(QStringLiteral("page"), page));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> FieldRecordsDataSource::show(QString projectId, QString collection, QString id) const {
    auto call = get(collectionPath(projectId, collection, id));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> FieldRecordsDataSource::options(QString projectId) const {
    auto call = get(collectionPath(projectId, QStringLiteral("field-records")) + QStringLiteral("/options"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> FieldRecordsDataSource::save(QString projectId, QString collection,
                                               std::optional<QString> id, Json body) const {
    auto call = id ? patch(collectionPath(projectId, collection, *id), std::move(body))
                   : post(collectionPath(projectId, collection), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> FieldRecordsDataSource::send(QString projectId, QString transmittalId, Json body) const {
    const QString path =
        collectionPath(projectId, QStringLiteral("transmittals"), transmittalId) + QStringLiteral("/send");
    auto call = post(path, std::move(body));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<DailyLogDataSource>>& dailyLogDataSourceProvider() {
    static const state::Provider<std::shared_ptr<DailyLogDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<DailyLogDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

const state::Provider<std::shared_ptr<FieldRecordsDataSource>>& fieldRecordsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<FieldRecordsDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<FieldRecordsDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
