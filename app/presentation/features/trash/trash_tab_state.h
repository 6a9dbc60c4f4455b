#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>

#include "data/models/crm/trash_item.h"

namespace hm {

class TrashDatasource;

// One trash tab's list and filters: pages of deleted records of one kind, loaded 20 at a time. A filter or
// search change while a page is on its way makes that answer stale: it is dropped and the list loads again
// for the new filters.
class TrashTabState : public QObject {
    Q_OBJECT
public:
    TrashTabState(std::shared_ptr<TrashDatasource> source, TrashEntityType type, QObject* parent = nullptr);

    TrashEntityType type() const { return type_; }
    QString slug() const { return trashSlug(type_); }

    const QList<TrashItem>& items() const { return items_; }
    bool isLoading() const { return loading_; }
    bool loadedOnce() const { return loadedOnce_; }
    bool hasMore() const { return hasMore_; }
    std::exception_ptr failure() const { return failure_; }

    const QString& search() const { return search_; }
    const QString& period() const { return period_; }
    const QString& sort() const { return sort_; }
    const std::optional<QString>& deletedBy() const { return deletedBy_; }

    void setSearch(const QString& text);
    void setPeriod(const QString& period);
    void setSort(const QString& sort);
    // The chosen deleter again clears the filter; another one replaces it.
    void toggleDeletedBy(const QString& id);

    void reload();
    void loadMore();
    // Drops every row of that record after it was restored.
    void removeItem(const QString& id);

signals:
    void changed();

private:
    void fetchPage();

    std::shared_ptr<TrashDatasource> source_;
    TrashEntityType type_;
    QString search_;
    QString period_ = QStringLiteral("all");
    QString sort_ = QStringLiteral("recent");
    std::optional<QString> deletedBy_;
    int nextPage_ = 1;
    bool hasMore_ = true;
    bool loading_ = false;
    bool loadedOnce_ = false;
    std::exception_ptr failure_;
    QList<TrashItem> items_;
    // Bumped by every reload; an answer of an older generation belongs to filters no longer shown.
    quint64 generation_ = 0;
};

}  // namespace hm
