#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "core/state/async_notifier.h"
#include "core/state/ref.h"
#include "data/state/crm/holder_life.h"

namespace hm {

// What the CRM list holders share: a list of records with a text `id`, loaded under the signed-in company,
// published by the holder itself (a failed load is state, never a failed build), and reloaded after writes.
// Loads are numbered: when several run at once only the newest publishes, so an older answer arriving late
// never replaces a newer list.
template <class T>
class CrmListNotifier : public state::AsyncNotifier<QList<T>>,
                        public std::enable_shared_from_this<CrmListNotifier<T>> {
public:
    QCoro::Task<QList<T>> build(state::Ref& ref) override {
        watchCompanyCrmRepository(ref);
        life_.begin(ref);
        rebuilt();
        load();
        co_await untilBuildEnds(ref);
        co_return QList<T>();
    }

protected:
    using Call = std::function<QCoro::Task<void>()>;
    // What a removal ended with: its failure, or none.
    struct Outcome {
        std::exception_ptr error;
    };
    enum class Reload { none, awaited, started };

    virtual QCoro::Task<QList<T>> fetch() = 0;
    // Resets the holder's own fields when a build (first use, a company change) starts over.
    virtual void rebuilt() {}

    QCoro::Task<> load() {
        const auto self = this->shared_from_this();
        const quint64 mark = life_.mark();
        const quint64 number = ++loads_;
        this->setLoading();
        std::exception_ptr error;
        try {
            QList<T> items = co_await fetch();
            if (isNewest(mark, number)) this->setData(std::move(items));
            co_return;
        } catch (...) {
            error = std::current_exception();
        }
        if (isNewest(mark, number)) this->setError(error);
    }

    // A write whose answer the caller gets. On success, while the holder still stands, the list is loaded
    // again as `reload` says (waited for, or only started); a failure is logged with the prefix and raised
    // again, and the list stays as it was.
    template <class R>
    QCoro::Task<R> write(const char* failurePrefix, std::function<QCoro::Task<R>()> call,
                         Reload reload = Reload::awaited) {
        const auto self = this->shared_from_this();
        const quint64 mark = life_.mark();
        std::optional<R> answer;
        try {
            R value = co_await call();
            answer.emplace(std::move(value));
        } catch (...) {
            logFailure(QString::fromLatin1(failurePrefix), std::current_exception());
            throw;
        }
        if (life_.isCurrent(mark)) {
            if (reload == Reload::awaited) co_await load();
            if (reload == Reload::started) load();
        }
        co_return R(*answer);
    }

    // A write that answers with a flag: true and a reload (waited for, while the holder stands) on success,
    // false and the logged failure otherwise. Never throws.
    QCoro::Task<bool> flagWrite(const char* failurePrefix, Call call) {
        const auto self = this->shared_from_this();
        const quint64 mark = life_.mark();
        std::exception_ptr error;
        try {
            co_await call();
        } catch (...) {
            error = std::current_exception();
        }
        if (error) {
            logFailure(QString::fromLatin1(failurePrefix), error);
            co_return false;
        }
        if (life_.isCurrent(mark)) co_await load();
        co_return true;
    }

    // Takes the record off a shown list at once (a loading or failed state stays), then runs `remove`. On
    // failure the error is logged with the prefix and, while the holder stands, the list shown before comes
    // back.
    QCoro::Task<Outcome> removeOptimistically(QString id, const char* failurePrefix, Call remove) {
        const auto self = this->shared_from_this();
        const quint64 mark = life_.mark();
        const state::AsyncValue<QList<T>> before = this->state();
        if (before.hasValue() && !before.isLoading()) {
            QList<T> remaining = before.value();
            remaining.removeIf([&id](const T& record) { return record.id == id; });
            this->setData(std::move(remaining));
        }
        std::exception_ptr error;
        try {
            co_await remove();
        } catch (...) {
            error = std::current_exception();
        }
        if (error) {
            logFailure(QString::fromLatin1(failurePrefix), error);
            if (life_.isCurrent(mark)) this->setState(before);
        }
        co_return Outcome{error};
    }

    HolderLife& life() { return life_; }

private:
    bool isNewest(quint64 mark, quint64 number) const { return life_.isCurrent(mark) && number == loads_; }

    HolderLife life_;
    quint64 loads_ = 0;
};

}  // namespace hm
