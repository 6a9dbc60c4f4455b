#include "data/datasources/meetings_datasource.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "data/datasources/answer_tasks.h"
#include "data/datasources/query_builder.h"

namespace hm {
namespace {

QString job(const QString& projectId, const QString& id = {}) {
    QString path =
        QStringLiteral("/projects/") + BaseDataSource::segment(projectId) + QStringLiteral("/meetings");
    if (!id.isEmpty()) path += QLatin1Char('/') + BaseDataSource::segment(id);
    return path;
}

}  // namespace

MeetingsDataSource::MeetingsDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<QList<Json>> MeetingsDataSource::list(QString projectId) const {
    auto call = get(job(projectId));
    return answers::dataItemsOf(std::move(call));
}

QCoro::Task<Json> MeetingsDataSource::show(QString projectId, QString id) const {
    auto call = get(job(projectId, id));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> MeetingsDataSource::directory(QString projectId) const {
    auto call = get(job(projectId) + QStringLiteral("/directory"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> MeetingsDataSource::create(QString projectId, Json body) const {
    auto call = post(job(projectId), std::move(body));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> MeetingsDataSource::update(QString projectId, QString id, Json changes) const {
    auto call = patch(job(projectId, id), std::move(changes));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> MeetingsDataSource::addItem(QString projectId, QString id, Json item) const {
    auto call = post(job(projectId, id) + QStringLiteral("/action-items"), std::move(item));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> MeetingsDataSource::updateItem(QString projectId, QString id, QString itemId,
                                                 Json changes) const {
    auto call =
        patch(job(projectId, id) + QStringLiteral("/action-items/") + segment(itemId), std::move(changes));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<QByteArray> MeetingsDataSource::pdf(QString projectId, QString id, QString lang) const {
    const QString path = job(projectId, id) + QStringLiteral("/pdf");
    return getBytes(path, QueryBuilder().add(QStringLiteral("lang"), lang));
}

BookingSettingsDataSource::BookingSettingsDataSource(std::shared_ptr<ApiClient> client)
    : BaseDataSource(std::move(client)) {}

QCoro::Task<Json> BookingSettingsDataSource::get() const {
    auto call = BaseDataSource::get(QStringLiteral("/settings/booking"));
    return answers::dataMapOf(std::move(call));
}

QCoro::Task<Json> BookingSettingsDataSource::update(Json settings) const {
    auto call = put(QStringLiteral("/settings/booking"), std::move(settings));
    return answers::dataMapOf(std::move(call));
}

const state::Provider<std::shared_ptr<MeetingsDataSource>>& meetingsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<MeetingsDataSource>> provider(
        [](state::Ref& ref) { return std::make_shared<MeetingsDataSource>(ref.watch(apiClientProvider())); });
    return provider;
}

const state::Provider<std::shared_ptr<BookingSettingsDataSource>>& bookingSettingsDataSourceProvider() {
    static const state::Provider<std::shared_ptr<BookingSettingsDataSource>> provider([](state::Ref& ref) {
        return std::make_shared<BookingSettingsDataSource>(ref.watch(apiClientProvider()));
    });
    return provider;
}

}  // namespace hm
