#include <gtest/gtest.h>

#include <QObject>
#include <memory>

#include "core/state/notifier_provider.h"
#include "core/state/provider.h"
#include "core/state/watcher.h"
#include "state_test_helpers.h"
#include "support/qt_print.h"

namespace hm::state {
namespace {

using testing::Counter;
using testing::finishTurn;

// An autoDispose provider that counts its builds and disposals.
struct Tracked {
    int builds = 0;
    int disposals = 0;
    Provider<int> provider{[this](Ref& ref) {
                               ref.onDispose([this] { ++disposals; });
                               return ++builds;
                           },
                           {.name = QStringLiteral("tracked"), .autoDispose = true}};
};

TEST(AutoDispose, UnlistenedProviderGoesAfterTheTurnNotBefore) {
    Tracked tracked;
    Provider<int> kept([](Ref&) { return 1; });
    ProviderContainer container;
    container.read(tracked.provider);
    container.read(kept);
    EXPECT_TRUE(container.exists(tracked.provider));
    finishTurn();
    EXPECT_FALSE(container.exists(tracked.provider));
    EXPECT_TRUE(container.exists(kept));
    EXPECT_EQ(tracked.disposals, 1);
    EXPECT_EQ(container.read(tracked.provider), 2);  // a fresh state next time
}

TEST(AutoDispose, ListeningAgainInTheSameTurnKeepsTheState) {
    Tracked tracked;
    ProviderContainer container;
    auto first = container.listen(tracked.provider, [](int) {});
    finishTurn();
    first.close();
    auto second = container.listen(tracked.provider, [](int) {});  // e.g. a screen rebuilt in place
    finishTurn();
    EXPECT_TRUE(container.exists(tracked.provider));
    EXPECT_EQ(tracked.builds, 1);
    EXPECT_EQ(tracked.disposals, 0);

    second.close();
    finishTurn();
    EXPECT_FALSE(container.exists(tracked.provider));
}

TEST(AutoDispose, DependentsKeepDependenciesAliveAndReleaseThemTogether) {
    Tracked tracked;
    Provider<int> screenState([&](Ref& ref) { return ref.watch(tracked.provider) * 10; },
                              {.autoDispose = true});
    ProviderContainer container;
    auto subscription = container.listen(screenState, [](int) {});
    finishTurn();
    EXPECT_TRUE(container.exists(tracked.provider));

    subscription.close();
    finishTurn();
    EXPECT_FALSE(container.exists(screenState));
    EXPECT_FALSE(container.exists(tracked.provider));
    EXPECT_EQ(tracked.disposals, 1);
}

TEST(AutoDispose, DependencyDroppedByARebuildGoes) {
    Tracked tracked;
    NotifierProvider<Counter> useTracked;
    Provider<int> chooser(
        [&](Ref& ref) { return ref.watch(useTracked) == 0 ? ref.watch(tracked.provider) : -1; });
    ProviderContainer container;
    auto subscription = container.listen(chooser, [](int) {});
    container.notifier(useTracked)->set(1);
    EXPECT_EQ(container.read(chooser), -1);
    finishTurn();
    EXPECT_FALSE(container.exists(tracked.provider));
}

TEST(AutoDispose, KeepAliveHoldsTheStateUntilClosedOrRebuilt) {
    int builds = 0;
    KeepAliveLink link;
    Provider<int> cached(
        [&](Ref& ref) {
            link = ref.keepAlive();
            return ++builds;
        },
        {.autoDispose = true});
    ProviderContainer container;
    container.read(cached);
    finishTurn();
    EXPECT_TRUE(container.exists(cached));

    link.close();
    link.close();  // closing twice releases once
    finishTurn();
    EXPECT_FALSE(container.exists(cached));

    // A link from an earlier build no longer holds anything after a rebuild.
    KeepAliveLink earlierLink;
    Provider<int> once(
        [&](Ref& ref) {
            if (builds++ == 0) earlierLink = ref.keepAlive();
            return builds;
        },
        {.autoDispose = true});
    container.read(once);
    container.refresh(once);
    finishTurn();
    EXPECT_FALSE(container.exists(once));
    earlierLink.close();
}

TEST(Watcher, FiresImmediatelyAndLetsGoWithItsOwner) {
    Tracked tracked;
    NotifierProvider<Counter> counter;
    ProviderContainer container;
    auto owner = std::make_unique<QObject>();
    auto* watcher = new Watcher(owner.get());
    QList<int> values, counts;
    watcher->watch(container, tracked.provider, [&](int v) { values << v; });
    watcher->watch(container, counter, [&](int v) { counts << v; });
    EXPECT_EQ(values, QList<int>{1});
    container.notifier(counter)->set(4);
    EXPECT_EQ(counts, (QList<int>{0, 4}));

    owner.reset();
    container.notifier(counter)->set(5);
    EXPECT_EQ(counts, (QList<int>{0, 4}));
    finishTurn();
    EXPECT_FALSE(container.exists(tracked.provider));
    EXPECT_EQ(tracked.disposals, 1);
}

TEST(Watcher, OutlivingTheContainerIsHarmless) {
    NotifierProvider<Counter> counter;
    QObject owner;
    auto* watcher = new Watcher(&owner);
    {
        ProviderContainer container;
        watcher->watch(container, counter, [](int) {});
    }
    watcher->clear();
}

}  // namespace
}  // namespace hm::state
