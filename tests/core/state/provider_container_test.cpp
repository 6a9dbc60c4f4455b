#include <gtest/gtest.h>

#include <stdexcept>

#include "core/state/circular_dependency_error.h"
#include "core/state/notifier_provider.h"
#include "core/state/provider.h"
#include "state_test_helpers.h"
#include "support/qt_print.h"

namespace hm::state {
namespace {

using testing::Counter;

TEST(ProviderContainer, ReadBuildsOnceAndCaches) {
    int builds = 0;
    Provider<QString> greeting([&](Ref&) {
        ++builds;
        return QStringLiteral("hello");
    });
    ProviderContainer container;
    EXPECT_FALSE(container.exists(greeting));
    EXPECT_EQ(container.read(greeting), QStringLiteral("hello"));
    EXPECT_EQ(container.read(greeting), QStringLiteral("hello"));
    EXPECT_TRUE(container.exists(greeting));
    EXPECT_EQ(builds, 1);

    // Each container holds its own state.
    ProviderContainer other;
    EXPECT_EQ(other.read(greeting), QStringLiteral("hello"));
    EXPECT_EQ(builds, 2);
}

TEST(ProviderContainer, WatchRebuildsAndNotifiesListenersOfDependents) {
    NotifierProvider<Counter> counter;
    int doubledBuilds = 0;
    Provider<int> doubled([&](Ref& ref) {
        ++doubledBuilds;
        return ref.watch(counter) * 2;
    });
    ProviderContainer container;
    QList<int> seen;
    auto subscription = container.listen(doubled, [&](int value) { seen << value; });

    container.notifier(counter)->set(1);
    EXPECT_EQ(seen, QList<int>{2});  // rebuilt at once because it is listened to
    container.notifier(counter)->set(5);
    EXPECT_EQ(seen, (QList<int>{2, 10}));
    EXPECT_EQ(container.read(doubled), 10);
    EXPECT_EQ(doubledBuilds, 3);

    subscription.close();
    EXPECT_FALSE(subscription.isActive());
    container.notifier(counter)->set(6);
    EXPECT_EQ(seen, (QList<int>{2, 10}));
    EXPECT_EQ(doubledBuilds, 3);  // without listeners the rebuild waits for the next read
    EXPECT_EQ(container.read(doubled), 12);
    EXPECT_EQ(doubledBuilds, 4);
}

TEST(ProviderContainer, EqualRebuiltValueStopsThePropagation) {
    NotifierProvider<Counter> counter;
    Provider<bool> isOdd([&](Ref& ref) { return ref.watch(counter) % 2 == 1; });
    int labelBuilds = 0;
    Provider<QString> label([&](Ref& ref) {
        ++labelBuilds;
        return ref.watch(isOdd) ? QStringLiteral("odd") : QStringLiteral("even");
    });
    ProviderContainer container;
    QList<bool> oddSeen;
    auto oddSubscription = container.listen(isOdd, [&](bool odd) { oddSeen << odd; });
    EXPECT_EQ(container.read(label), QStringLiteral("even"));

    container.notifier(counter)->set(2);
    EXPECT_TRUE(oddSeen.isEmpty());
    EXPECT_EQ(container.read(label), QStringLiteral("even"));
    EXPECT_EQ(labelBuilds, 1);  // its only dependency came out equal

    container.notifier(counter)->set(3);
    EXPECT_EQ(oddSeen, QList<bool>{true});
    EXPECT_EQ(container.read(label), QStringLiteral("odd"));
    EXPECT_EQ(labelBuilds, 2);
}

TEST(ProviderContainer, ListenersOfTypesWithoutEqualityHearEveryChange) {
    struct Opaque {
        int n;
    };
    NotifierProvider<Counter> counter;
    Provider<Opaque> opaque([&](Ref& ref) { return Opaque{ref.watch(counter) / 10}; });
    ProviderContainer container;
    int calls = 0;
    auto subscription = container.listen(opaque, [&](const Opaque&) { ++calls; });
    container.notifier(counter)->set(1);
    EXPECT_EQ(calls, 1);
}

TEST(ProviderContainer, ReadInsideBuildDoesNotDepend) {
    NotifierProvider<Counter> counter;
    int builds = 0;
    Provider<int> snapshot([&](Ref& ref) {
        ++builds;
        return ref.read(counter);
    });
    ProviderContainer container;
    auto subscription = container.listen(snapshot, [](int) {});
    container.notifier(counter)->set(4);
    EXPECT_EQ(container.read(snapshot), 0);
    EXPECT_EQ(builds, 1);
}

TEST(ProviderContainer, ListenFiresImmediatelyOnlyWhenAsked) {
    Provider<int> answer([](Ref&) { return 42; });
    ProviderContainer container;
    QList<int> quiet, eager;
    auto a = container.listen(answer, [&](int v) { quiet << v; });
    auto b = container.listen(
        answer, [&](int v) { eager << v; }, true);
    EXPECT_TRUE(quiet.isEmpty());
    EXPECT_EQ(eager, QList<int>{42});
}

TEST(ProviderContainer, InvalidateRunsOnDisposeAndRebuildsListenedProvidersAtOnce) {
    int builds = 0;
    QStringList events;
    Provider<int> session([&](Ref& ref) {
        const int build = ++builds;
        ref.onDispose([&events, build] { events << QStringLiteral("dispose %1").arg(build); });
        return build;
    });
    ProviderContainer container;
    QList<int> seen;
    auto subscription = container.listen(session, [&](int v) { seen << v; });

    container.invalidate(session);
    EXPECT_EQ(events, QStringList{QStringLiteral("dispose 1")});
    EXPECT_EQ(seen, QList<int>{2});

    EXPECT_EQ(container.refresh(session), 3);
    EXPECT_EQ(events, (QStringList{QStringLiteral("dispose 1"), QStringLiteral("dispose 2")}));
    EXPECT_EQ(seen, (QList<int>{2, 3}));
}

TEST(ProviderContainer, InvalidateWithoutListenersRebuildsOnNextRead) {
    int builds = 0;
    Provider<int> value([&](Ref&) { return ++builds; });
    ProviderContainer container;
    EXPECT_EQ(container.read(value), 1);
    container.invalidate(value);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(container.read(value), 2);

    Provider<int> neverRead([](Ref&) { return 0; });
    container.invalidate(neverRead);  // nothing to drop
    EXPECT_FALSE(container.exists(neverRead));
}

TEST(ProviderContainer, RefInvalidateAndRefreshReachOtherProviders) {
    int builds = 0;
    Provider<int> token([&](Ref&) { return ++builds; });
    NotifierProvider<Counter> trigger;
    Provider<int> refreshed([&](Ref& ref) {
        if (ref.watch(trigger) > 0) return ref.refresh(token);
        return ref.read(token);
    });
    ProviderContainer container;
    EXPECT_EQ(container.read(refreshed), 1);
    container.notifier(trigger)->set(1);
    EXPECT_EQ(container.read(refreshed), 2);
}

TEST(ProviderContainer, BuildErrorIsRethrownOnEveryReadUntilInvalidated) {
    int builds = 0;
    bool fail = true;
    Provider<int> config([&](Ref&) -> int {
        ++builds;
        if (fail) throw std::runtime_error("missing setting");
        return 7;
    });
    Provider<int> dependent([&](Ref& ref) { return ref.watch(config) + 1; });
    ProviderContainer container;
    EXPECT_THROW(container.read(config), std::runtime_error);
    EXPECT_THROW(container.read(config), std::runtime_error);
    EXPECT_EQ(builds, 1);
    EXPECT_THROW(container.read(dependent), std::runtime_error);

    fail = false;
    container.invalidate(config);
    EXPECT_EQ(container.read(dependent), 8);
}

TEST(ProviderContainer, CircularDependencyNamesTheChain) {
    std::function<int(Ref&)> readB;
    Provider<int> a([&](Ref& ref) { return readB(ref); }, {.name = QStringLiteral("a")});
    Provider<int> b([&](Ref& ref) { return ref.watch(a); }, {.name = QStringLiteral("b")});
    readB = [&](Ref& ref) { return ref.watch(b); };
    Provider<int> self([&](Ref& ref) -> int { return ref.watch(self); }, {.name = QStringLiteral("self")});
    Provider<int> unnamed([&](Ref& ref) -> int { return ref.watch(unnamed); });

    ProviderContainer container;
    try {
        container.read(a);
        FAIL() << "expected a circular dependency";
    } catch (const CircularDependencyError& e) {
        EXPECT_STREQ(e.what(), "Circular dependency: a -> b -> a");
    }
    try {
        container.read(self);
        FAIL() << "expected a circular dependency";
    } catch (const CircularDependencyError& e) {
        EXPECT_STREQ(e.what(), "Circular dependency: self -> self");
    }
    try {
        container.read(unnamed);
        FAIL() << "expected a circular dependency";
    } catch (const CircularDependencyError& e) {
        EXPECT_EQ(e.chain().size(), 2);
        EXPECT_TRUE(e.chain().first().startsWith(QStringLiteral("provider#"))) << e.what();
    }
}

TEST(ProviderContainer, RefListenEndsWithTheBuild) {
    NotifierProvider<Counter> counter;
    NotifierProvider<Counter> trigger;
    QList<int> heard;
    Provider<int> logger([&](Ref& ref) {
        ref.listen(counter, [&](int v) { heard << v; });
        return ref.watch(trigger);
    });
    ProviderContainer container;
    container.read(logger);
    container.notifier(counter)->set(1);
    container.notifier(trigger)->set(1);
    container.read(logger);  // second build: the first build's listener is gone, a new one is added
    container.notifier(counter)->set(2);
    EXPECT_EQ(heard, (QList<int>{1, 2}));
}

TEST(ProviderContainer, InvalidateSelfRebuildsAListenedProvider) {
    std::vector<Ref*> refs;
    Provider<int> clock([&](Ref& ref) {
        refs.push_back(&ref);
        return int(refs.size());
    });
    ProviderContainer container;
    QList<int> seen;
    auto subscription = container.listen(clock, [&](int v) { seen << v; });
    refs.back()->invalidateSelf();  // e.g. from a timer the build started
    EXPECT_EQ(seen, QList<int>{2});
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_TRUE(refs.back()->isActive());
}

TEST(ProviderContainer, DisposeRunsOnDisposeAndLeavesHandlesHarmless) {
    QStringList disposed;
    NotifierProvider<Counter> counter;
    Provider<int> first([&](Ref& ref) {
        ref.onDispose([&] { disposed << QStringLiteral("first"); });
        return ref.watch(counter);
    });
    Provider<int> second([&](Ref& ref) {
        ref.onDispose([&] { disposed << QStringLiteral("second"); });
        return ref.watch(first) + 1;
    });
    auto container = std::make_unique<ProviderContainer>();
    auto subscription = container->listen(second, [](int) {});
    auto notifier = container->notifier(counter);

    container->dispose();
    EXPECT_EQ(disposed, (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
    EXPECT_TRUE(container->isDisposed());
    EXPECT_THROW(container->read(first), std::logic_error);
    notifier->set(3);  // nobody listens any more
    container.reset();
    subscription.close();
    EXPECT_EQ(notifier->state(), 3);
}

}  // namespace
}  // namespace hm::state
