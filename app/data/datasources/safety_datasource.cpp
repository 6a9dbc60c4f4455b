#include "data/datasources/safety_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"

namespace hm {
namespace {

QString talkPath(const QString& id, const QString& tail = {}) {
    return QStringLiteral("/safety/toolbox-talks/") + BaseDataSource::segment(id) + tail;
}

QString incidentPath(const QString& id, const QString& tail = {}) {
    return QStringLiteral("/safety/incidents/") + BaseDataSource::segment(id) + tail;
}

QString oshaPath(int year, const QString& tail = {}) {
    return QStringLiteral("/safety/osha/") + QString::number(year) + tail;
}

template <class T>
QCoro::Task<T> recordOf(QCoro::Task<HttpResponse> call) {
    const HttpResponse response = co_await std::move(call);
    co_return T(answers::dataMap(response));
}

// The records under data's `key` (absent: none).
template <class T>
QCoro::Task<std::vector<T>> recordsUnder(QCoro::Task<HttpResponse> call, const char* key) {
    const HttpResponse response = co_await std::move(call);
    std::vector<T> out;
    for (Json& row : answers::mapList(answers::dataMap(response), key)) out.emplace_back(std::move(row));
    co_return out;
}

}  // namespace

SafetyDataSource::SafetyDataSource(std::shared_ptr<ApiClient> client) : BaseDataSource(std::move(client)) {}

QCoro::Task<Json> SafetyDataSource::overview() const {
    auto call = get(QStringLiteral("/safety/overview"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<std::vector<ToolboxTalk>> SafetyDataSource::talks() const {
    auto call = get(QStringLiteral("/safety/toolbox-talks"));
    return recordsUnder<ToolboxTalk>(std::move(call), "talks");
}

QCoro::Task<TalkContext> SafetyDataSource::talkContext(QString lang, std::optional<QString> projectId) const {
    QueryBuilder query;
    query.opt(QStringLiteral("project_id"), projectId).add(QStringLiteral("lang"), lang);
    auto call = get(QStringLiteral("/safety/toolbox-talks/context"), query);
    return recordOf<TalkContext>(std::move(call));
}

QCoro::Task<ToolboxTalk> SafetyDataSource::talk(QString id) const {
    auto call = get(talkPath(id));
    return recordOf<ToolboxTalk>(std::move(call));
}

QCoro::Task<ToolboxTalk> SafetyDataSource::talkFromLibrary(QString libraryKey, QString lang,
                                                           std::optional<QString> projectId) const {
    Json body =
        BodyBuilder().set("language", lang).set("library_key", libraryKey).opt("project_id", projectId);
    auto call = post(QStringLiteral("/safety/toolbox-talks"), std::move(body));
    return recordOf<ToolboxTalk>(std::move(call));
}

QCoro::Task<ToolboxTalk> SafetyDataSource::generateTalk(QString activity, QString lang,
                                                        std::optional<QString> projectId,
                                                        std::optional<QString> trade) const {
    Json body = BodyBuilder()
                    .set("language", lang)
                    .set("activity", activity)
                    .opt("trade", trade)
                    .opt("project_id", projectId);
    auto call = post(QStringLiteral("/safety/toolbox-talks/generate"), std::move(body));
    return recordOf<ToolboxTalk>(std::move(call));
}

QCoro::Task<ToolboxTalk> SafetyDataSource::saveTalk(QString id, Json changes) const {
    auto call = put(talkPath(id), std::move(changes));
    return recordOf<ToolboxTalk>(std::move(call));
}

QCoro::Task<void> SafetyDataSource::deleteTalk(QString id) const {
    auto call = del(talkPath(id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<QByteArray> SafetyDataSource::talkPdf(QString id) const {
    const QString path = talkPath(id, QStringLiteral("/pdf"));
    return getBytes(path);
}

QCoro::Task<ToolboxTalk> SafetyDataSource::closeTalk(QString id) const {
    auto call = post(talkPath(id, QStringLiteral("/close")));
    return recordOf<ToolboxTalk>(std::move(call));
}

QCoro::Task<ToolboxTalk> SafetyDataSource::signTalk(QString id, std::optional<QString> name,
                                                    QString signature, std::optional<QString> userId) const {
    Json body = BodyBuilder().opt("user_id", userId).opt("name", name).set("signature", signature);
    auto call = post(talkPath(id, QStringLiteral("/attendees")), std::move(body));
    return recordOf<ToolboxTalk>(std::move(call));
}

QCoro::Task<ToolboxTalk> SafetyDataSource::unsignTalk(QString id, QString attendeeId) const {
    auto call = del(talkPath(id, QStringLiteral("/attendees/") + segment(attendeeId)));
    return recordOf<ToolboxTalk>(std::move(call));
}

QCoro::Task<std::vector<SafetyIncident>> SafetyDataSource::incidents() const {
    auto call = get(QStringLiteral("/safety/incidents"));
    return recordsUnder<SafetyIncident>(std::move(call), "incidents");
}

QCoro::Task<SafetyIncident> SafetyDataSource::incident(QString id) const {
    auto call = get(incidentPath(id));
    return recordOf<SafetyIncident>(std::move(call));
}

QCoro::Task<SafetyIncident> SafetyDataSource::createIncident(QString kind) const {
    auto call = post(QStringLiteral("/safety/incidents"), BodyBuilder().set("kind", kind).build());
    return recordOf<SafetyIncident>(std::move(call));
}

QCoro::Task<SafetyIncident> SafetyDataSource::saveIncident(QString id, Json changes) const {
    auto call = put(incidentPath(id), std::move(changes));
    return recordOf<SafetyIncident>(std::move(call));
}

QCoro::Task<void> SafetyDataSource::deleteIncident(QString id) const {
    auto call = del(incidentPath(id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<QByteArray> SafetyDataSource::form301(QString id) const {
    const QString path = incidentPath(id, QStringLiteral("/osha-301"));
    return getBytes(path);
}

QCoro::Task<SafetyDataSource::Certifications> SafetyDataSource::certifications() const {
    auto call = get(QStringLiteral("/safety/certifications"));
    const HttpResponse response = co_await std::move(call);
    const Json data = answers::dataMap(response);
    co_return Certifications{answers::mapList(data, "certifications"), answers::mapList(data, "team")};
}

QCoro::Task<void> SafetyDataSource::saveCertification(Json body, std::optional<QString> id) const {
    auto call = id ? put(QStringLiteral("/safety/certifications/") + segment(*id), std::move(body))
                   : post(QStringLiteral("/safety/certifications"), std::move(body));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<void> SafetyDataSource::deleteCertification(QString id) const {
    auto call = del(QStringLiteral("/safety/certifications/") + segment(id));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<Json> SafetyDataSource::osha(int year) const {
    auto call = get(oshaPath(year));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> SafetyDataSource::saveOsha(int year, Json body) const {
    auto call = put(oshaPath(year), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QByteArray> SafetyDataSource::form300(int year) const {
    const QString path = oshaPath(year, QStringLiteral("/300"));
    return getBytes(path);
}

QCoro::Task<QByteArray> SafetyDataSource::form300A(int year) const {
    const QString path = oshaPath(year, QStringLiteral("/300a"));
    return getBytes(path);
}

const state::Provider<std::shared_ptr<SafetyDataSource>>& safetyDataSourceProvider() {
    static const state::Provider<std::shared_ptr<SafetyDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<SafetyDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

}  // namespace hm
