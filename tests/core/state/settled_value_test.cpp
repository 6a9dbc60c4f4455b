#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <optional>

#include "core/state/async_notifier.h"
#include "core/state/async_notifier_provider.h"
#include "core/state/settled_value.h"
#include "gate.h"

namespace hm::state {
namespace {

// A list whose own load never finishes: the test settles it by hand.
class PendingCount : public AsyncNotifier<int> {
public:
    QCoro::Task<int> build(Ref&) override {
        co_await gate->wait();
        co_return 1;
    }
    std::shared_ptr<testing::Gate> gate = std::make_shared<testing::Gate>();
};

QCoro::Task<> awaitSettled(ProviderContainer* container, AsyncNotifierProvider<PendingCount> provider,
                           std::shared_ptr<std::optional<int>> out) {
    const AsyncValue<int> value = co_await settledValue(*container, provider);
    *out = value.value();
}

// A screen that awaited a holder can be closed, and its state thrown away, between the value settling and
// the waiter waking up; the waiter must answer the settled value without touching the container again.
TEST(SettledValue, AnswersTheSettledValueAfterTheContainerIsGone) {
    AsyncNotifierProvider<PendingCount> count;
    auto result = std::make_shared<std::optional<int>>();
    auto container = std::make_unique<ProviderContainer>();
    auto task = awaitSettled(container.get(), count, result);
    container->notifier(count)->setData(7);
    container.reset();
    for (int turn = 0; turn < 5 && !result->has_value(); ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(*result, std::optional<int>(7));
}

TEST(SettledValue, AnswersAtOnceWhenTheValueIsAlreadySettled) {
    AsyncNotifierProvider<PendingCount> count;
    ProviderContainer container;
    container.notifier(count)->setData(3);
    auto result = std::make_shared<std::optional<int>>();
    auto task = awaitSettled(&container, count, result);
    EXPECT_EQ(*result, std::optional<int>(3));
}

// Background work that may outlive its container holds its lifetime, not the container.
TEST(ContainerLifetime, ExpiresWithTheContainerNotWithItsDisposal) {
    auto container = std::make_unique<ProviderContainer>();
    const std::weak_ptr<const void> life = container->lifetime();
    container->dispose();
    EXPECT_FALSE(life.expired());
    container.reset();
    EXPECT_TRUE(life.expired());
}

}  // namespace
}  // namespace hm::state
