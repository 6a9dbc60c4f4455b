#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <memory>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/project/kanban_card_field_pref.h"
#include "data/models/scheduling/week_schedule.h"

namespace hm {

// The signed-in user's view preferences under "/me/preferences/", so they follow the user between devices.
// Failures carry only a message to show (mapTransportError).
class UserPreferencesDataSource : public BaseDataSource {
public:
    explicit UserPreferencesDataSource(std::shared_ptr<ApiClient> client)
        : BaseDataSource(std::move(client)) {}

    std::shared_ptr<AppException> mapTransportError(const TransportError& error) const override;

    QCoro::Task<WeekSchedulePrefs> getWeekSchedule() const;
    QCoro::Task<WeekSchedulePrefs> updateWeekSchedule(WeekSchedulePrefs prefs) const;
    QCoro::Task<QList<KanbanCardFieldPref>> getKanbanCardFields() const;
    // Sends "key" and "visible" in list order; the list order is the arrangement.
    QCoro::Task<QList<KanbanCardFieldPref>> updateKanbanCardFields(QList<KanbanCardFieldPref> fields) const;
    QCoro::Task<QList<ProjectTableColumnPref>> getProjectTableColumns() const;
    // Sends each column's position in the list as "order", whatever order the records hold.
    QCoro::Task<QList<ProjectTableColumnPref>> updateProjectTableColumns(
        QList<ProjectTableColumnPref> columns) const;
};

const state::Provider<std::shared_ptr<UserPreferencesDataSource>>& userPreferencesDataSourceProvider();

}  // namespace hm
