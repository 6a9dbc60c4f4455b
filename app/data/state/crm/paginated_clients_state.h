#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/state/async_notifier_provider.h"
#include "data/datasources/crm_datasource.h"
#include "data/state/crm/paged_list_notifier.h"

namespace hm {

// The clients list screen's paged list (50 a page) with its search and filters. A company change forgets
// filters and pages and loads page 1 of the new company.
class PaginatedClientsNotifier : public PagedListNotifier<Client> {
public:
    // The trimmed text; blank clears the search. An unchanged search loads nothing.
    QCoro::Task<> setSearch(QString text);
    // Always reloads, even when the tags are unchanged.
    QCoro::Task<> setTags(QStringList tags);
    QCoro::Task<> setSource(std::optional<QString> source);
    QCoro::Task<> setType(std::optional<QString> type);
    QCoro::Task<> setStatus(std::optional<QString> status);
    QCoro::Task<> clearFilters(bool includeSearch = false);

    const QList<Client>& clients() const { return items(); }
    const std::optional<QString>& search() const { return search_; }
    const std::optional<QString>& type() const { return type_; }
    const std::optional<QString>& source() const { return source_; }
    const std::optional<QString>& status() const { return status_; }
    QStringList tagFilters() const { return tags_; }

protected:
    QCoro::Task<Page<Client>> fetchPage(qint64 page) override;
    bool rebuilt() override;

private:
    QCoro::Task<> changeFilter(std::optional<QString>& field, std::optional<QString> value);

    std::optional<QString> search_;
    std::optional<QString> type_;
    std::optional<QString> source_;
    std::optional<QString> status_;
    QStringList tags_;
};

extern const state::AsyncNotifierProvider<PaginatedClientsNotifier> paginatedClientsProvider;

}  // namespace hm
