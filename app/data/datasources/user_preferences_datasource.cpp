#include "data/datasources/user_preferences_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/network_client_provider.h"
#include "core/state/ref.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"

namespace hm {
namespace {

using Env = ResponseEnvelope;

const QString kWeekSchedule = QStringLiteral("/me/preferences/week-schedule");
const QString kKanbanCard = QStringLiteral("/me/preferences/kanban-card");
const QString kProjectTable = QStringLiteral("/me/preferences/project-table");

template <class T>
QList<T> listUnder(const HttpResponse& response, std::string_view key) {
    const Json answer = Env::unwrapSuccess(Env::body(response.data));
    return BaseDataSource::convertAll<T>(Env::list(Env::find(answer, key)));
}

}  // namespace

std::shared_ptr<AppException> UserPreferencesDataSource::mapTransportError(
    const TransportError& error) const {
    const std::optional<QString> message =
        error.response() ? answers::textIfAny(error.response()->data, "message") : std::nullopt;
    if (message) return std::make_shared<AppException>(*message);
    return std::make_shared<AppException>(error.message().isEmpty() ? QStringLiteral("Network error")
                                                                    : error.message());
}

QCoro::Task<WeekSchedulePrefs> UserPreferencesDataSource::getWeekSchedule() const {
    const HttpResponse response = co_await get(kWeekSchedule);
    co_return WeekSchedulePrefs::fromJson(Env::unwrapSuccess(Env::body(response.data)));
}

QCoro::Task<WeekSchedulePrefs> UserPreferencesDataSource::updateWeekSchedule(WeekSchedulePrefs prefs) const {
    const HttpResponse response = co_await put(kWeekSchedule, prefs.toJson());
    co_return WeekSchedulePrefs::fromJson(Env::unwrapSuccess(Env::body(response.data)));
}

QCoro::Task<QList<KanbanCardFieldPref>> UserPreferencesDataSource::getKanbanCardFields() const {
    const HttpResponse response = co_await get(kKanbanCard);
    co_return listUnder<KanbanCardFieldPref>(response, "fields");
}

QCoro::Task<QList<KanbanCardFieldPref>> UserPreferencesDataSource::updateKanbanCardFields(
    QList<KanbanCardFieldPref> fields) const {
    Json list = Json::array();
    for (const KanbanCardFieldPref& field : fields)
        list.push_back({{"key", field.key.toStdString()}, {"visible", field.visible}});
    const Json body = {{"fields", std::move(list)}};
    const HttpResponse response = co_await put(kKanbanCard, body);
    co_return listUnder<KanbanCardFieldPref>(response, "fields");
}

QCoro::Task<QList<ProjectTableColumnPref>> UserPreferencesDataSource::getProjectTableColumns() const {
    const HttpResponse response = co_await get(kProjectTable);
    co_return listUnder<ProjectTableColumnPref>(response, "columns");
}

QCoro::Task<QList<ProjectTableColumnPref>> UserPreferencesDataSource::updateProjectTableColumns(
    QList<ProjectTableColumnPref> columns) const {
    Json list = Json::array();
    for (qsizetype i = 0; i < columns.size(); ++i)
        list.push_back({{"key", columns[i].key.toStdString()},
                        {"visible", columns[i].visible},
                        {"order", static_cast<qint64>(i)}});
    const Json body = {{"columns", std::move(list)}};
    const HttpResponse response = co_await put(kProjectTable, body);
    co_return listUnder<ProjectTableColumnPref>(response, "columns");
}

const state::Provider<std::shared_ptr<UserPreferencesDataSource>>& userPreferencesDataSourceProvider() {
    static const state::Provider<std::shared_ptr<UserPreferencesDataSource>> provider(
        [](state::Ref& ref) {
            return std::make_shared<UserPreferencesDataSource>(ref.watch(apiClientProvider()));
        },
        {QStringLiteral("userPreferencesDataSourceProvider")});
    return provider;
}

}  // namespace hm
