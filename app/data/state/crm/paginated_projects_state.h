#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

#include "core/state/async_notifier_provider.h"
#include "data/datasources/crm_datasource.h"
#include "data/state/crm/paged_list_notifier.h"

namespace hm {

// The projects list screen's paged and filtered job list. Nothing loads until the screen sets its filters
// (or refreshes). A company change empties it and, when it had been loaded, loads the new company's first
// page without filters.
class PaginatedProjectsNotifier : public PagedListNotifier<Project> {
public:
    // None means not filtered.
    QCoro::Task<> setFilters(std::optional<QString> clientId, std::optional<QString> search,
                             std::optional<QString> status);

protected:
    QCoro::Task<Page<Project>> fetchPage(qint64 page) override;
    bool rebuilt() override;

private:
    bool everLoaded_ = false;
    std::optional<QString> clientId_;
    std::optional<QString> search_;
    std::optional<QString> status_;
};

extern const state::AsyncNotifierProvider<PaginatedProjectsNotifier> paginatedProjectsProvider;

}  // namespace hm
