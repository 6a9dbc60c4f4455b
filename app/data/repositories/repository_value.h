#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "core/state/future_provider.h"
#include "core/state/provider.h"
#include "core/state/ref.h"

namespace hm {

// The asynchronous holder of one value that a repository loads without arguments (a link's status, an
// account list): it watches the repository's holder, so a rebuilt client reloads it, and callers
// invalidate it to reload after a change.
template <class T, class Repository>
state::FutureProvider<T> repositoryValue(QString name,
                                         const state::Provider<std::shared_ptr<Repository>>& repository,
                                         QCoro::Task<T> (Repository::*load)() const,
                                         bool autoDispose = true) {
    return state::FutureProvider<T>(
        [&repository, load](state::Ref& ref) -> QCoro::Task<T> {
            const std::shared_ptr<Repository> source = ref.watch(repository);
            co_return co_await ((*source).*load)();
        },
        state::ProviderOptions{std::move(name), autoDispose});
}

}  // namespace hm
