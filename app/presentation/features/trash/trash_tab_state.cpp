#include "presentation/features/trash/trash_tab_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include "data/datasources/trash_datasource.h"

namespace hm {

TrashTabState::TrashTabState(std::shared_ptr<TrashDatasource> source, TrashEntityType type, QObject* parent)
    : QObject(parent), source_(std::move(source)), type_(type) {}

void TrashTabState::setSearch(const QString& text) {
    search_ = text.trimmed();
    reload();
}

void TrashTabState::setPeriod(const QString& period) {
    period_ = period;
    reload();
}

void TrashTabState::setSort(const QString& sort) {
    sort_ = sort;
    reload();
}

void TrashTabState::toggleDeletedBy(const QString& id) {
    if (deletedBy_ == id) {
        deletedBy_.reset();
    } else {
        deletedBy_ = id;
    }
    reload();
}

void TrashTabState::reload() {
    ++generation_;
    items_.clear();
    nextPage_ = 1;
    hasMore_ = true;
    failure_ = nullptr;
    loadedOnce_ = false;
    // A page still on its way belongs to the previous generation and will be dropped.
    loading_ = false;
    loadMore();
}

void TrashTabState::loadMore() {
    if (loading_ || !hasMore_) return;
    loading_ = true;
    emit changed();
    fetchPage();
}

void TrashTabState::removeItem(const QString& id) {
    const qsizetype removed = items_.removeIf([&id](const TrashItem& item) { return item.id == id; });
    if (removed > 0) emit changed();
}

void TrashTabState::fetchPage() {
    QPointer<TrashTabState> self(this);
    const quint64 generation = generation_;
    std::shared_ptr<TrashDatasource> source = source_;
    QString slug = this->slug();
    std::optional<QString> deletedBy = deletedBy_;
    const int page = nextPage_;
    QString period = period_;
    QString search = search_;
    QString sort = sort_;
    [](QPointer<TrashTabState> self, quint64 generation, std::shared_ptr<TrashDatasource> source,
       QString slug, std::optional<QString> deletedBy, int page, QString period, QString search,
       QString sort) -> QCoro::Task<> {
        std::optional<PaginatedTrash> answer;
        std::exception_ptr failure;
        try {
            answer = co_await source->getTrash(slug, deletedBy, page, period, search, sort);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self || self->generation_ != generation) co_return;
        if (answer) {
            self->items_.append(answer->data);
            self->hasMore_ = answer->currentPage < answer->lastPage;
            ++self->nextPage_;
            self->failure_ = nullptr;
        } else {
            self->failure_ = failure;
        }
        self->loadedOnce_ = true;
        self->loading_ = false;
        emit self->changed();
    }(self, generation, source, slug, deletedBy, page, period, search, sort);
}

}  // namespace hm
