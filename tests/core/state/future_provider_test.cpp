#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>
#include <QTest>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "core/state/future_provider.h"
#include "core/state/notifier_provider.h"
#include "core/state/provider.h"
#include "gate.h"
#include "state_test_helpers.h"
#include "support/qt_print.h"

namespace hm::state {
namespace {

using namespace std::chrono_literals;
using testing::Counter;
using testing::Gate;

QCoro::Task<int> afterGate(std::shared_ptr<Gate> gate, int value) {
    co_await gate->wait();
    co_return value;
}

QCoro::Task<int> failAfter(std::chrono::milliseconds delay, QString message) {
    co_await QCoro::sleepFor(delay);
    throw std::runtime_error(message.toStdString());
}

TEST(FutureProvider, LoadsThenKeepsTheValueWhileReloading) {
    auto gate = std::make_shared<Gate>();
    int builds = 0;
    FutureProvider<int> total([&](Ref&) { return afterGate(gate, ++builds * 10); });
    ProviderContainer container;
    QList<AsyncValue<int>> seen;
    auto subscription = container.listen(
        total, [&](const AsyncValue<int>& v) { seen << v; }, true);

    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].isLoading());
    EXPECT_FALSE(seen[0].hasValue());
    gate->open();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1], AsyncValue<int>::data(10));

    gate = std::make_shared<Gate>();
    container.invalidate(total);
    const auto reloading = container.read(total);
    EXPECT_TRUE(reloading.isRefreshing());
    EXPECT_EQ(reloading.value(), 10);
    gate->open();
    EXPECT_EQ(container.read(total), AsyncValue<int>::data(20));
    EXPECT_EQ(seen.last(), AsyncValue<int>::data(20));
}

TEST(FutureProvider, CapturesErrorsThrownBeforeAndAfterSuspending) {
    FutureProvider<int> early([](Ref&) -> QCoro::Task<int> {
        throw std::runtime_error("no session");
        co_return 0;
    });
    FutureProvider<int> late([](Ref&) { return failAfter(1ms, QStringLiteral("HTTP 500")); });
    FutureProvider<int> notACoroutine(
        [](Ref&) -> QCoro::Task<int> { throw std::runtime_error("bad setup"); });
    ProviderContainer container;

    EXPECT_EQ(container.read(early).errorMessage(), QStringLiteral("no session"));
    EXPECT_EQ(container.read(notACoroutine).errorMessage(), QStringLiteral("bad setup"));
    auto subscription = container.listen(late, [](const AsyncValue<int>&) {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return container.read(late).hasError(); }, 2000));
    EXPECT_EQ(container.read(late).errorMessage(), QStringLiteral("HTTP 500"));
}

TEST(FutureProvider, FailedRefreshKeepsThePreviousValue) {
    bool fail = false;
    FutureProvider<int> quote([&](Ref&) -> QCoro::Task<int> {
        const bool shouldFail = fail;
        co_await QCoro::sleepFor(1ms);
        if (shouldFail) throw std::runtime_error("offline");
        co_return 5;
    });
    ProviderContainer container;
    auto subscription = container.listen(quote, [](const AsyncValue<int>&) {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return container.read(quote).hasValue(); }, 2000));
    fail = true;
    container.invalidate(quote);
    ASSERT_TRUE(QTest::qWaitFor([&] { return container.read(quote).hasError(); }, 2000));
    const auto state = container.read(quote);
    EXPECT_FALSE(state.isLoading());
    EXPECT_EQ(state.value(), 5);
    EXPECT_EQ(state.errorMessage(), QStringLiteral("offline"));
}

TEST(FutureProvider, LateResultOfAnInvalidatedBuildNeverPublishes) {
    std::vector<std::shared_ptr<Gate>> gates;
    FutureProvider<int> list([&](Ref&) {
        gates.push_back(std::make_shared<Gate>());
        return afterGate(gates.back(), int(gates.size()));
    });
    ProviderContainer container;
    QList<AsyncValue<int>> seen;
    auto subscription = container.listen(list, [&](const AsyncValue<int>& v) { seen << v; });
    container.invalidate(list);
    ASSERT_EQ(gates.size(), 2u);

    gates[0]->open();  // the first build's answer arrives after it was superseded
    EXPECT_TRUE(container.read(list).isLoading());
    EXPECT_FALSE(container.read(list).hasValue());
    gates[1]->open();
    EXPECT_EQ(container.read(list), AsyncValue<int>::data(2));
    EXPECT_EQ(seen.size(), 1);
}

TEST(FutureProvider, RefOfASupersededBuildRefusesWork) {
    auto gate = std::make_shared<Gate>();
    Provider<int> rate([](Ref&) { return 3; });
    QStringList outcomes;
    FutureProvider<int> price([&](Ref& ref) -> QCoro::Task<int> {
        co_await gate->wait();
        try {
            co_return ref.read(rate) * 10;
        } catch (const std::logic_error&) {
            outcomes << QStringLiteral("refused");
            throw;
        }
    });
    ProviderContainer container;
    auto subscription = container.listen(price, [](const AsyncValue<int>&) {});
    container.invalidate(price);  // both builds wait at the same gate
    gate->open();
    EXPECT_EQ(outcomes, QStringList{QStringLiteral("refused")});
    EXPECT_EQ(container.read(price), AsyncValue<int>::data(30));
}

TEST(FutureProvider, LateResultAfterDisposalIsDropped) {
    auto gate = std::make_shared<Gate>();
    int disposals = 0;
    FutureProvider<int> detail(
        [&](Ref& ref) {
            ref.onDispose([&] { ++disposals; });
            return afterGate(gate, 1);
        },
        {.name = QStringLiteral("detail"), .autoDispose = true});
    auto container = std::make_unique<ProviderContainer>();
    EXPECT_TRUE(container->read(detail).isLoading());
    testing::finishTurn();
    EXPECT_FALSE(container->exists(detail));
    EXPECT_EQ(disposals, 1);
    gate->open();
    EXPECT_FALSE(container->exists(detail));

    // The same once the whole container is gone.
    gate = std::make_shared<Gate>();
    auto subscription = container->listen(detail, [](const AsyncValue<int>&) {});
    container.reset();
    EXPECT_EQ(disposals, 2);
    gate->open();
}

TEST(FutureProvider, ReloadsWhenAWatchedDependencyChanges) {
    NotifierProvider<Counter> page;
    FutureProvider<QString> rows([&](Ref& ref) -> QCoro::Task<QString> {
        const int current = ref.watch(page);
        co_await QCoro::sleepFor(1ms);
        co_return QStringLiteral("page %1").arg(current);
    });
    ProviderContainer container;
    QList<AsyncValue<QString>> seen;
    auto subscription = container.listen(rows, [&](const AsyncValue<QString>& v) { seen << v; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 2000));
    container.notifier(page)->set(1);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[1].isRefreshing());
    EXPECT_EQ(seen[1].value(), QStringLiteral("page 0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 3; }, 2000));
    EXPECT_EQ(seen[2], AsyncValue<QString>::data(QStringLiteral("page 1")));
}

TEST(FutureProvider, RetryRuleSchedulesRebuildsWithAGrowingCount) {
    QList<int> asked;
    ProviderContainer container(
        [&](int retryCount, std::exception_ptr error) -> std::optional<std::chrono::milliseconds> {
            asked << retryCount;
            EXPECT_EQ(AsyncValue<int>::error(error).errorMessage(), QStringLiteral("unreachable"));
            if (retryCount < 2) return std::chrono::milliseconds(2 + retryCount);
            return std::nullopt;
        });
    int builds = 0;
    FutureProvider<int> flaky([&](Ref&) {
        ++builds;
        return failAfter(1ms, QStringLiteral("unreachable"));
    });
    EXPECT_TRUE(container.read(flaky).isLoading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 3; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(asked, (QList<int>{0, 1, 2}));
    EXPECT_EQ(builds, 3);
    EXPECT_TRUE(container.read(flaky).hasError());
}

TEST(FutureProvider, RetryCountStartsOverAfterASuccess) {
    QList<int> asked;
    ProviderContainer container(
        [&](int retryCount, std::exception_ptr) -> std::optional<std::chrono::milliseconds> {
            asked << retryCount;
            return 1ms;
        });
    QList<bool> outcomes{false, false, true, false, true};  // false = fail
    FutureProvider<int> sometimes([&](Ref&) -> QCoro::Task<int> {
        const bool ok = outcomes.takeFirst();
        co_await QCoro::sleepFor(1ms);
        if (!ok) throw std::runtime_error("flaky");
        co_return 1;
    });
    auto subscription = container.listen(sometimes, [](const AsyncValue<int>&) {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return container.read(sometimes).hasValue(); }, 2000));
    container.invalidate(sometimes);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return outcomes.isEmpty() && !container.read(sometimes).isLoading(); }, 2000));
    EXPECT_EQ(asked, (QList<int>{0, 1, 0}));
}

TEST(FutureProvider, NoRetryByDefaultAndNoneAfterDisposal) {
    int builds = 0;
    FutureProvider<int> failing([&](Ref&) {
        ++builds;
        return failAfter(1ms, QStringLiteral("down"));
    });
    {
        ProviderContainer container;
        auto subscription = container.listen(failing, [](const AsyncValue<int>&) {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return container.read(failing).hasError(); }, 2000));
        QTest::qWait(10);
        EXPECT_EQ(builds, 1);
    }
    builds = 0;
    {
        auto container = std::make_unique<ProviderContainer>(
            [](int, std::exception_ptr) -> std::optional<std::chrono::milliseconds> { return 5ms; });
        auto subscription = container->listen(failing, [](const AsyncValue<int>&) {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return container->read(failing).hasError(); }, 2000));
        container.reset();  // the pending retry goes with the container
        QTest::qWait(15);
        EXPECT_EQ(builds, 1);
    }
}

}  // namespace
}  // namespace hm::state
