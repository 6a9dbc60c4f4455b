#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>
#include <QTest>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "core/state/async_notifier_provider.h"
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

NotifierProvider<Counter> step;

class Cart : public Notifier<QStringList> {
public:
    QStringList build(Ref& ref) override {
        ++builds;
        // A rebuild keeps the items picked so far and only adapts to the new step size.
        QStringList items = hasState() ? state() : QStringList{};
        items << QStringLiteral("step %1").arg(ref.watch(step));
        return items;
    }
    void add(const QString& item) { setState(state() + QStringList{item}); }
    void replaceWithSame() { setState(state()); }
    int builds = 0;
};

TEST(Notifier, SetStateNotifiesAndTheObjectSurvivesRebuilds) {
    NotifierProvider<Cart> cart;
    Provider<int> count([&](Ref& ref) { return int(ref.watch(cart).size()); });
    ProviderContainer container;
    QList<QStringList> seen;
    auto subscription = container.listen(cart, [&](const QStringList& items) { seen << items; });
    auto notifier = container.notifier(cart);

    notifier->add(QStringLiteral("pen"));
    EXPECT_EQ(seen.last(), (QStringList{QStringLiteral("step 0"), QStringLiteral("pen")}));
    EXPECT_EQ(container.read(count), 2);
    notifier->replaceWithSame();
    EXPECT_EQ(seen.size(), 1);

    container.notifier(step)->set(2);
    EXPECT_EQ(container.notifier(cart), notifier);
    EXPECT_EQ(notifier->builds, 2);
    EXPECT_EQ(seen.last(),
              (QStringList{QStringLiteral("step 0"), QStringLiteral("pen"), QStringLiteral("step 2")}));
    EXPECT_EQ(container.read(count), 3);
}

TEST(Notifier, BuildErrorIsRethrownAndTheStateGuardsItsFirstRead) {
    class Broken : public Notifier<int> {
    public:
        int build(Ref&) override { throw std::runtime_error("no rights"); }
    };
    NotifierProvider<Broken> broken;
    ProviderContainer container;
    EXPECT_THROW(container.read(broken), std::runtime_error);
    EXPECT_THROW((void)container.notifier(broken)->state(), std::logic_error);
}

TEST(Notifier, FactoryBuildsNotifiersThatNeedArguments) {
    class Start : public Notifier<int> {
    public:
        explicit Start(int first) : m_first(first) {}
        int build(Ref&) override { return m_first; }

    private:
        int m_first;
    };
    NotifierProvider<Start> start([] { return std::make_shared<Start>(7); });
    ProviderContainer container;
    EXPECT_EQ(container.read(start), 7);
}

class Clients : public AsyncNotifier<QStringList> {
public:
    QCoro::Task<QStringList> build(Ref&) override {
        co_await gate->wait();
        co_return QStringList{QStringLiteral("Ana")};
    }
    QCoro::Task<> add(QString name, std::shared_ptr<Gate> saved) {
        co_await guard(save(std::move(name), std::move(saved)));
    }
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();

private:
    QCoro::Task<QStringList> save(QString name, std::shared_ptr<Gate> saved) {
        QStringList next = state().value();
        co_await saved->wait();
        if (name.isEmpty()) throw std::invalid_argument("Name is required");
        next << name;
        co_return next;
    }
};

TEST(AsyncNotifier, LoadsThenGuardShowsLoadingDataAndErrorKeepingTheList) {
    AsyncNotifierProvider<Clients> clients;
    ProviderContainer container;
    QList<AsyncValue<QStringList>> seen;
    auto subscription = container.listen(clients, [&](const AsyncValue<QStringList>& v) { seen << v; });
    auto notifier = container.notifier(clients);
    EXPECT_TRUE(container.read(clients).isLoading());
    notifier->gate->open();
    EXPECT_EQ(container.read(clients), AsyncValue<QStringList>::data({QStringLiteral("Ana")}));

    auto saved = std::make_shared<Gate>();
    notifier->add(QStringLiteral("Rui"), saved);
    EXPECT_TRUE(container.read(clients).isRefreshing());
    saved->open();
    EXPECT_EQ(container.read(clients).value(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Rui")}));

    saved = std::make_shared<Gate>();
    notifier->add(QString(), saved);
    saved->open();
    const auto failed = container.read(clients);
    EXPECT_FALSE(failed.isLoading());
    EXPECT_EQ(failed.errorMessage(), QStringLiteral("Name is required"));
    EXPECT_EQ(failed.value(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Rui")}));
    EXPECT_EQ(seen.size(), 5);  // data, loading, data, loading, error
}

TEST(AsyncNotifier, DependentsSeeSetDataAndSetError) {
    class Total : public AsyncNotifier<int> {
    public:
        QCoro::Task<int> build(Ref&) override { co_return 1; }
    };
    AsyncNotifierProvider<Total> total;
    Provider<QString> label([&](Ref& ref) {
        return ref.watch(total).when([](int v) { return QString::number(v); },
                                     [](const std::exception_ptr&) { return QStringLiteral("failed"); },
                                     [] { return QStringLiteral("..."); });
    });
    ProviderContainer container;
    EXPECT_EQ(container.read(label), QStringLiteral("1"));
    container.notifier(total)->setData(4);
    EXPECT_EQ(container.read(label), QStringLiteral("4"));
    container.notifier(total)->setError(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(container.read(label), QStringLiteral("failed"));
    EXPECT_EQ(container.read(total).value(), 4);
}

TEST(AsyncNotifier, FailedBuildIsRetried) {
    class Flaky : public AsyncNotifier<int> {
    public:
        QCoro::Task<int> build(Ref&) override {
            co_await QCoro::sleepFor(1ms);
            if (++attempts < 3) throw std::runtime_error("busy");
            co_return attempts;
        }
        int attempts = 0;
    };
    AsyncNotifierProvider<Flaky> flaky;
    ProviderContainer container(
        [](int, std::exception_ptr) -> std::optional<std::chrono::milliseconds> { return 1ms; });
    auto subscription = container.listen(flaky, [](const AsyncValue<int>&) {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return container.read(flaky).hasValue(); }, 2000));
    EXPECT_EQ(container.read(flaky), AsyncValue<int>::data(3));
}

}  // namespace
}  // namespace hm::state
