#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <exception>
#include <memory>

#include "core/state/async_notifier.h"
#include "core/state/ref.h"
#include "data/datasources/base_datasource.h"
#include "data/state/crm/holder_life.h"

namespace hm {

// What the paged CRM lists share: pages appended into one list (page 1 replaces it), a next page only when
// none is loading and the backend reported more, and each publication a fresh copy of the joined pages.
// Requests are numbered: an answer for a list that a newer request replaced (a filter, search or refresh
// while an older page was still on its way) is dropped instead of overwriting or extending the newer list. A
// failed later page is silent (the next scroll asks for it again); a failed first page is the error state.
template <class T>
class PagedListNotifier : public state::AsyncNotifier<QList<T>>,
                          public std::enable_shared_from_this<PagedListNotifier<T>> {
public:
    QCoro::Task<QList<T>> build(state::Ref& ref) override {
        watchCompanyCrmRepository(ref);
        life_.begin(ref);
        items_.clear();
        currentPage_ = 0;
        lastPage_ = 1;
        total_ = 0;
        isLoadingMore_ = false;
        if (rebuilt()) loadPage(1);
        co_await untilBuildEnds(ref);
        co_return QList<T>();
    }

    QCoro::Task<> loadNextPage() {
        if (isLoadingMore_ || currentPage_ >= lastPage_) co_return;
        const auto self = this->shared_from_this();
        isLoadingMore_ = true;
        // Watchers redraw and show the spinner below the list.
        this->setData(QList<T>(items_));
        co_await loadPage(currentPage_ + 1);
    }

    QCoro::Task<> refresh() {
        const auto self = this->shared_from_this();
        co_await startOver();
    }

    qint64 currentPage() const { return currentPage_; }
    qint64 lastPage() const { return lastPage_; }
    qint64 total() const { return total_; }
    bool isLoadingMore() const { return isLoadingMore_; }

protected:
    virtual QCoro::Task<Page<T>> fetchPage(qint64 page) = 0;
    // Resets the filters when a build (first use, a company change) starts over; true loads page 1 at once.
    virtual bool rebuilt() = 0;

    const QList<T>& items() const { return items_; }

    // Empties the list, shows loading and loads page 1.
    QCoro::Task<> startOver() {
        items_.clear();
        currentPage_ = 0;
        // A next page still on its way belongs to the list being replaced.
        isLoadingMore_ = false;
        this->setState(state::AsyncValue<QList<T>>::loading());
        co_await loadPage(1);
    }

private:
    QCoro::Task<> loadPage(qint64 page) {
        const auto self = this->shared_from_this();
        const quint64 mark = life_.mark();
        const quint64 request = ++request_;
        std::exception_ptr error;
        try {
            const Page<T> answer = co_await fetchPage(page);
            if (!life_.isCurrent(mark) || request != request_) co_return;
            currentPage_ = answer.page;
            lastPage_ = answer.lastPage;
            total_ = answer.total;
            QList<T> joined = page == 1 ? QList<T>() : items_;
            joined.append(answer.data);
            items_ = std::move(joined);
            isLoadingMore_ = false;
            this->setData(QList<T>(items_));
            co_return;
        } catch (...) {
            error = std::current_exception();
        }
        if (!life_.isCurrent(mark) || request != request_) co_return;
        isLoadingMore_ = false;
        if (page == 1) this->setError(error);
    }

    HolderLife life_;
    quint64 request_ = 0;
    QList<T> items_;
    qint64 currentPage_ = 0;
    qint64 lastPage_ = 1;
    qint64 total_ = 0;
    bool isLoadingMore_ = false;
};

}  // namespace hm
