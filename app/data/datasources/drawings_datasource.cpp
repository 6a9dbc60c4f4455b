#include "data/datasources/drawings_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/body_builder.h"
#include "data/datasources/query_builder.h"

namespace hm {
namespace {

QString job(const QString& projectId, const QString& tail) {
    return QStringLiteral("/projects/") + BaseDataSource::segment(projectId) + tail;
}

QString bookLine(const QString& projectId, const QString& bookId, const QString& lineId,
                 const QString& verb) {
    return job(projectId, QStringLiteral("/spec-books/")) + BaseDataSource::segment(bookId) +
           QStringLiteral("/lines/") + BaseDataSource::segment(lineId) + verb;
}

QString document(const QString& projectId, const QString& kind, const QString& id = {}) {
    QString path = job(projectId, QLatin1Char('/') + BaseDataSource::segment(kind));
    if (!id.isEmpty()) path += QLatin1Char('/') + BaseDataSource::segment(id);
    return path;
}

}  // namespace

DrawingsDataSource::DrawingsDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<Json>> DrawingsDataSource::sheets(QString projectId) const {
    auto call = get(job(projectId, QStringLiteral("/drawings")));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<Json> DrawingsDataSource::sheet(QString projectId, QString sheetId,
                                            std::optional<QString> revisionId) const {
    auto call = get(job(projectId, QStringLiteral("/drawings/")) + segment(sheetId),
                    QueryBuilder().opt(QStringLiteral("revision_id"), revisionId));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QList<Json>> DrawingsDataSource::names(QString projectId, QString projectFileId) const {
    auto call = post(job(projectId, QStringLiteral("/drawings/names")),
                     BodyBuilder().set("project_file_id", projectFileId).build());
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<QList<Json>> DrawingsDataSource::upload(QString projectId, Json body) const {
    auto call = post(job(projectId, QStringLiteral("/drawings")), std::move(body));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<Json> DrawingsDataSource::addMarkup(QString projectId, QString revisionId, Json markup) const {
    const QString path = job(projectId, QStringLiteral("/drawing-revisions/")) + segment(revisionId) +
                         QStringLiteral("/markups");
    auto call = post(path, std::move(markup));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<void> DrawingsDataSource::deleteMarkup(QString projectId, QString markupId) const {
    auto call = del(job(projectId, QStringLiteral("/drawing-markups/")) + segment(markupId));
    return answers::nothingOf(std::move(call));
}

QCoro::Task<QList<Json>> DrawingsDataSource::links(QString projectId, QString rfiId) const {
    QueryBuilder query;
    query.add(QStringLiteral("type"), "rfi").add(QStringLiteral("id"), rfiId);
    auto call = get(job(projectId, QStringLiteral("/drawings/links")), query);
    return answers::dataItemsOf(std::move(call));
}

SpecBookDataSource::SpecBookDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<Json>> SpecBookDataSource::index(QString projectId) const {
    auto call = get(job(projectId, QStringLiteral("/spec-books")));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<Json> SpecBookDataSource::propose(QString projectId, Json body) const {
    auto call = post(job(projectId, QStringLiteral("/spec-books")), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> SpecBookDataSource::confirm(QString projectId, QString bookId, QString lineId,
                                              QString clientToken) const {
    auto call = post(bookLine(projectId, bookId, lineId, QStringLiteral("/confirm")),
                     BodyBuilder().set("client_token", clientToken).build());
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> SpecBookDataSource::skip(QString projectId, QString bookId, QString lineId) const {
    auto call = post(bookLine(projectId, bookId, lineId, QStringLiteral("/skip")));
    return answers::dataMapOf(std::move(call));
}

JobDocumentsDataSource::JobDocumentsDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<Json> JobDocumentsDataSource::options(QString projectId) const {
    auto call = BaseDataSource::get(job(projectId, QStringLiteral("/document-controls/options")));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> JobDocumentsDataSource::list(QString projectId, QString kind, int page) const {
    auto call =
        BaseDataSource::get(document(projectId, kind), QueryBuilder().add(QStringLiteral("page"), page));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> JobDocumentsDataSource::get(QString projectId, QString kind, QString id) const {
    auto call = BaseDataSource::get(document(projectId, kind, id));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> JobDocumentsDataSource::save(QString projectId, QString kind, std::optional<QString> id,
                                               Json body) const {
    auto call = id ? patch(document(projectId, kind, *id), std::move(body))
                   : post(document(projectId, kind), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> JobDocumentsDataSource::action(QString projectId, QString kind, QString id, QString action,
                                                 Json body) const {
    auto call = post(document(projectId, kind, id) + QLatin1Char('/') + segment(action), std::move(body));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<DrawingsDataSource>>& drawingsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<DrawingsDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<DrawingsDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

const state::Provider<std::shared_ptr<SpecBookDataSource>>& specBookDataSourceProvider() {
    static const state::Provider<std::shared_ptr<SpecBookDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<SpecBookDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

const state::Provider<std::shared_ptr<JobDocumentsDataSource>>& jobDocumentsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<JobDocumentsDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<JobDocumentsDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
