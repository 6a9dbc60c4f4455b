#include <gtest/gtest.h>

#include <QCoreApplication>
#include <stdexcept>

#include "core/state/provider_container.h"
#include "data/repositories/repository_value.h"

namespace hm::test {
namespace {

// A repository whose status load counts its calls and fails when told to.
class CountingRepository {
public:
    QCoro::Task<int> status() const {
        ++loads;
        if (failing) throw std::runtime_error("backend down");
        co_return loads;
    }
    mutable int loads = 0;
    bool failing = false;
};

std::shared_ptr<CountingRepository>& repositoryInstance() {
    static auto instance = std::make_shared<CountingRepository>();
    return instance;
}

const state::Provider<std::shared_ptr<CountingRepository>>& countingRepositoryProvider() {
    static const state::Provider<std::shared_ptr<CountingRepository>> provider(
        [](state::Ref&) { return repositoryInstance(); }, {QStringLiteral("countingRepositoryProvider")});
    return provider;
}

const state::FutureProvider<int>& countingStatusProvider() {
    static const state::FutureProvider<int> provider = repositoryValue(
        QStringLiteral("countingStatusProvider"), countingRepositoryProvider(), &CountingRepository::status);
    return provider;
}

template <class P>
typename P::Value settleRepositoryValue(state::ProviderContainer& container, const P& provider) {
    for (int turn = 0; turn < 200 && container.read(provider).isLoading(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return container.read(provider);
}

TEST(RepositoryValueTest, LoadsThroughTheWatchedRepositoryAndReloadsWhenInvalidated) {
    repositoryInstance() = std::make_shared<CountingRepository>();
    state::ProviderContainer container;
    // A watcher keeps the value; without one it is let go.
    auto watcher = container.listen(countingStatusProvider(), [](const state::AsyncValue<int>&) {});
    EXPECT_EQ(settleRepositoryValue(container, countingStatusProvider()).value(), 1);
    EXPECT_EQ(settleRepositoryValue(container, countingStatusProvider()).value(), 1);  // kept, not loaded again

    container.invalidate(countingStatusProvider());
    EXPECT_EQ(settleRepositoryValue(container, countingStatusProvider()).value(), 2);

    repositoryInstance()->failing = true;
    container.invalidate(countingStatusProvider());
    EXPECT_TRUE(settleRepositoryValue(container, countingStatusProvider()).hasError());
}

}  // namespace
}  // namespace hm::test
